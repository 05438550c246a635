#include "kurum_belge_state.h"

#include "kurum_modulu_ortak.h"
#include "platform/file_dialogs.h"
#include "services/api_services/kurum_belge_api_service.h"

#include <QFileInfo>
#include <QPointer>

KurumBelgeState::KurumBelgeState(KurumModuluArgs args, QObject *parent)
    : KurumListeState(
        std::move(args),
        [](const KurumModuluArgs &a) { return KurumBelgeApiService::belgeleriGetir(a.kurumId); },
        QStringLiteral("Belge Gönder"),
        {QStringLiteral("ad"),
         QStringLiteral("kategori"),
         QStringLiteral("dosya_tipi"),
         QStringLiteral("created_at")},
        parent)
{}

void KurumBelgeState::dosyaSec()
{
    const QStringList paths = FileDialogs::current()->openFiles(
        QStringLiteral("Belge seç"),
        QStringLiteral("Belgeler (*.pdf *.doc *.docx *.jpg *.jpeg *.png)"),
        false);
    if (!paths.isEmpty())
        dosyaSecildi(paths.first());
}

void KurumBelgeState::dosyaSecildi(const QString &path)
{
    dosyaYolu = path;
    dosyaAdi = QFileInfo(path).fileName();
    if (ad().trimmed().isEmpty())
        ad = dosyaAdi();
}

QString KurumBelgeState::yukleyen() const
{
    return args().role + u'#' + QString::number(args().kullaniciId) + u' ' + args().kullaniciAd;
}

QString KurumBelgeState::dosyaTipi(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
}

QString KurumBelgeState::dosyaAdresi(const ApiResponse &reply)
{
    return reply.data ? KurumModulu::ilkMetin(*reply.data, {"url", "dosya_url", "file_url"})
                      : QString();
}

QCoro::Task<> KurumBelgeState::gonder()
{
    if (gonderiliyor())
        co_return;
    if (dosyaYolu().isEmpty()) {
        KurumModulu::uyari(QStringLiteral("Önce dosya seçiniz"));
        co_return;
    }
    const QString belgeAdi = ad().trimmed();
    if (belgeAdi.isEmpty()) {
        KurumModulu::uyari(QStringLiteral("Belge adı girin"));
        co_return;
    }
    QPointer<KurumBelgeState> self(this);
    gonderiliyor = true;
    ilerleme = -1;
    const QString path = dosyaYolu();
    const QString name = dosyaAdi();
    // Named, not a temporary of the co_await expression.
    ApiUploadProgress progress = [self](qint64 sent, qint64 total) {
        if (self && total > 0)
            self->ilerleme = double(sent) / double(total);
    };
    const ApiResponse upload
        = co_await KurumBelgeApiService::belgeUpload(args().kurumId, path, name, progress);
    if (!self)
        co_return;
    if (!upload.success) {
        gonderiliyor = false;
        KurumModulu::hata(upload.message);
        co_return;
    }
    // Without the stored file's address the record would point nowhere.
    const QString adres = dosyaAdresi(upload);
    if (adres.trimmed().isEmpty()) {
        gonderiliyor = false;
        KurumModulu::hata(kAdresYok);
        co_return;
    }
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        gonderiliyor = false;
        KurumModulu::hata(kDosyaOkunamadi);
        co_return;
    }
    const QString aciklamaMetni = aciklama().trimmed();
    const QString tip = dosyaTipi(name);
    const QString kim = yukleyen();
    const QString kategoriKodu = kategori();
    const ApiResponse saved = co_await KurumBelgeApiService::belgeKaydet(
        args().kurumId, belgeAdi, aciklamaMetni, adres, tip, file.size(), kategoriKodu, kim);
    if (!self)
        co_return;
    gonderiliyor = false;
    if (!saved.success) {
        KurumModulu::hata(saved.message);
        co_return;
    }
    KurumModulu::basarili(saved.message);
    ad = QString();
    aciklama = QString();
    dosyaYolu = QString();
    dosyaAdi = QString();
    yenile();
}
