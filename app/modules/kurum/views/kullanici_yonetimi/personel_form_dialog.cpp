/*
 * Builds the dialog that adds or edits one account of a role, laid out from that role's field
 * table. ac() makes one shared Durum, empty or filled from a row, and every field handler writes
 * user changes straight into it, so nothing is collected from the widgets at the end. On submit
 * one callback examines that state, and a second turns it into a request body for the controller's
 * personelGuncelle or personelEkle. The photo section stands apart: it needs a saved account and
 * sends its own request at once, without waiting for Save. The handlers hold the state by shared
 * pointer, so it lives as long as they do.
 */
#include "personel_form_dialog.h"

#include "ogrenci_form_secicileri.h"
#include "sehir_ilce_secici.h"

#include "ogrenci_dialoglari.h"

#include "core/clock.h"
#include "core/guarded.h"
#include "core/turkish_text.h"
#include "core/user_notifier.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/models/telefon_kurali.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "modules/ortak/controllers/profil_fotografi.h"
#include "modules/ortak/views/foto_kaynagi.h"
#include "services/diyanet_location_service.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/date_picker.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/shell/tap_action.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
using Durum = PersonelFormu::Durum;
using DurumPtr = std::shared_ptr<Durum>;
using Ctrl = std::shared_ptr<KurumKullaniciController>;

QLabel *etiket(const QString &text)
{
    auto *l = new QLabel(text);
    l->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 600; color: %1;")
                         .arg(AppTheme::css(AppTheme::textBody())));
    return l;
}

// A labelled field in a column.
QWidget *etiketli(const QString &text, QWidget *field)
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    QLabel *l = etiket(text);
    // The buddy relates the label to its field, which assistive tools use to name the input.
    l->setBuddy(field);
    v->addWidget(l);
    v->addWidget(field);
    return w;
}

// The value goes in through the constructor, before the signal is connected, so showing a stored
// text does not call yaz. After that textChanged reports changes made by code as well as typing;
// code that sets the text later must block signals if it does not want a write.
QLineEdit *satir(const QString &deger, const IconGlyph &icon, std::function<void(QString)> yaz)
{
    auto *e = new QLineEdit(deger);
    // No fixed minimum: the scrolling body would squeeze the field down to it.
    if (!icon.isNull())
        e->addAction(Icons::icon(icon, AppTheme::textGray()), QLineEdit::LeadingPosition);
    QObject::connect(e, &QLineEdit::textChanged, e, std::move(yaz));
    return e;
}

QPlainTextEdit *cokSatir(const QString &deger, int satirlar, std::function<void(QString)> yaz)
{
    auto *e = new QPlainTextEdit(deger);
    // Tab moves on to the next field instead of putting a tab character into the text.
    e->setTabChangesFocus(true);
    // Room for the lines in the theme's font, inside its padding (17 px),
    // border (2 px) and the document's margins.
    e->ensurePolished();
    // The style has to be applied before this point, or the font metrics below would describe the
    // wrong font. The fixed part is 38 px plus the document margin twice: with a margin of 4 it is
    // 46, so three lines of 16 px give a height of 94.
    const int chrome = 2 * (17 + 2) + 2 * int(e->document()->documentMargin());
    e->setFixedHeight(satirlar * e->fontMetrics().lineSpacing() + chrome);
    QObject::connect(
        e, &QPlainTextEdit::textChanged, e, [e, yaz = std::move(yaz)] { yaz(e->toPlainText()); });
    return e;
}

// Each option is a (code, label) pair: the label is shown and the code is what yaz receives. Index
// 0 is the placeholder with an empty code, so an empty value lands there without a search.
QComboBox *secimKutusu(const QList<std::pair<QString, QString>> &secenekler,
                       const QString &deger,
                       std::function<void(QString)> yaz)
{
    auto *box = new QComboBox;
    box->addItem(QStringLiteral("Seçiniz"), QString());
    for (const auto &[kod, label] : secenekler)
        box->addItem(label, kod);
    // A stored code shows its option; a stored label or code in another case
    // ("Baba") shows the option it names. Either way the stored value is kept
    // until the user chooses; one outside the options shows no choice.
    int at = deger.isEmpty() ? 0 : box->findData(deger);
    // Reached only when no code matches exactly. A stored " BABA " is trimmed and lower-cased,
    // then compared with each code and each label in the same form. The loop starts at 1 to pass
    // over the placeholder and stops at the first match, so the order of the options decides
    // between two that fit.
    if (at < 0) {
        const QString aranan = TurkishText::lower(deger.trimmed());
        for (int i = 1; i < box->count() && at < 0; ++i) {
            if (TurkishText::lower(box->itemData(i).toString()) == aranan
                || TurkishText::lower(box->itemText(i)) == aranan)
                at = i;
        }
    }
    box->setCurrentIndex(at < 0 ? 0 : at);
    // activated fires for a user's choice and not for setCurrentIndex above. With
    // currentIndexChanged in its place, later changes made by code would also overwrite the stored
    // value. Choosing the placeholder writes an empty string.
    QObject::connect(box, &QComboBox::activated, box, [box, yaz = std::move(yaz)](int i) {
        yaz(box->itemData(i).toString());
    });
    return box;
}

// The shared date field; the day is held as yyyy-MM-dd and written only when
// the user picks one. A stored text that is not a day stays as it is, shown.
DatePicker *tarihAlani(const QString &deger, std::function<void(QString)> yaz)
{
    // Keeps what stands before the "T": "2024-03-05T10:30:00" becomes "2024-03-05", and a text
    // without a "T" is taken whole.
    const QDate stored = QDate::fromString(deger.section(u'T', 0, 0), Qt::ISODate);
    DatePicker::Config config;
    config.first = QDate(1950, 1, 1);
    config.last = Clock::now().date().addDays(365);
    // Three cases: a real day is preselected, other text is shown as the placeholder, and an empty
    // or blank value leaves the picker's defaults. None of them calls yaz, so opening and saving
    // the form does not alter the value.
    if (stored.isValid())
        config.date = stored;
    else if (!deger.trimmed().isEmpty())
        config.placeholder = deger;
    config.opening = [] {
        return QDate(1990, 1, 1);
    };
    auto *field = new DatePicker(config);
    QObject::connect(field, &DatePicker::picked, field, [yaz = std::move(yaz)](QDate day) {
        yaz(day.toString(QStringLiteral("yyyy-MM-dd")));
    });
    return field;
}

// The subject list and "Diğer (yaz)", whose free text edits the same value.
QWidget *bransAlani(const QString &deger, std::function<void(QString)> yaz)
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto *box = new QComboBox;
    box->setObjectName(QStringLiteral("alan_brans"));
    box->addItem(QStringLiteral("Seçiniz"), QString());
    for (const QString &b : PersonelFormu::branslar())
        box->addItem(b, b);
    // The marker is only item data for the handler below, which writes an empty string in its
    // place. It must stay the last item, because the index for a free-text subject is taken as
    // count() - 1.
    box->addItem(QStringLiteral("Diğer (yaz)"), QStringLiteral("__diger__"));
    const QString trimmed = deger.trimmed();
    // A stored subject outside the list counts as free text: the last item is selected and the
    // line edit appears with the stored text, untrimmed. An empty value is not free text and finds
    // the placeholder at index 0; std::max turns a failed search, -1, into 0 as well.
    const bool diger = !trimmed.isEmpty() && !PersonelFormu::branslar().contains(trimmed);
    box->setCurrentIndex(diger ? box->count() - 1 : std::max(0, box->findData(trimmed)));
    QLineEdit *serbest = satir(diger ? deger : QString(), Fa::pen, yaz);
    serbest->setObjectName(QStringLiteral("alan_brans_serbest"));
    serbest->setPlaceholderText(QStringLiteral("Branş (serbest)"));
    serbest->setVisible(diger);
    v->addWidget(box);
    v->addWidget(serbest);
    QObject::connect(box, &QComboBox::activated, box, [box, serbest, yaz](int i) {
        const QString data = box->itemData(i).toString();
        if (data.isEmpty())
            return;
        const bool isDiger = data == QLatin1String("__diger__");
        serbest->setVisible(isDiger);
        {
            // clear() would emit textChanged and write an empty value through yaz. Blocked, the
            // call after this scope is the one write for the choice, and the scope's end lets
            // typing be reported again.
            const QSignalBlocker block(serbest);
            serbest->clear();
        }
        // Switching to free text empties the value at once; it is filled again as the user types.
        yaz(isDiger ? QString() : data);
    });
    return w;
}

// One field of a table, shown with `deger` and writing every change through `yaz`.
QWidget *
alanWidget(const PersonelFormu::Alan &a, const QString &deger, std::function<void(QString)> yaz)
{
    // The key also names the widget: ad_soyad becomes "alan_ad_soyad", the name ac() searches for.
    // Changing the prefix here means changing that lookup too.
    const QString key = a.key;
    QWidget *field = nullptr;
    switch (a.tur) {
    case PersonelFormu::Tur::metin:
        if (a.satirSayisi > 1) {
            field = cokSatir(deger, a.satirSayisi, yaz);
        } else {
            QLineEdit *e = satir(deger, a.ikon, yaz);
            // The cap stops typing; a longer stored value shows and stays whole.
            if (a.maxUzunluk > 0)
                e->setMaxLength(std::max<int>(a.maxUzunluk, deger.size()));
            // The phone rule wins when a field is marked both as phone and as numeric. The input
            // hints only suggest a keyboard; the validator is what restricts the typing.
            if (a.telefon) {
                e->setValidator(TelefonKurali::dogrulayici(e));
                e->setInputMethodHints(Qt::ImhDialableCharactersOnly);
            } else if (a.sayisal) {
                static const QRegularExpression digits(QStringLiteral("[0-9]*"));
                static const QRegularExpression amount(QStringLiteral("[0-9]*([.,][0-9]{0,2})?"));
                // A length cap or a whole-number write rule limits the field to digits. Otherwise
                // one separator and up to two decimals are allowed: "1250,50" and "12." pass,
                // "1,234" does not. Both patterns accept an empty text, so the field can be
                // cleared.
                const bool tam = a.maxUzunluk > 0 || a.yazma == PersonelFormu::Yazma::tamSayiysa;
                e->setValidator(new QRegularExpressionValidator(tam ? digits : amount, e));
                e->setInputMethodHints(Qt::ImhDigitsOnly);
            }
            field = e;
        }
        break;
    case PersonelFormu::Tur::secim:
        field = secimKutusu(a.secenekler, deger, yaz);
        break;
    case PersonelFormu::Tur::tarih:
        field = tarihAlani(deger, yaz);
        break;
    case PersonelFormu::Tur::brans:
        field = bransAlani(deger, yaz);
        break;
    // The checkbox carries its own label, so it returns here rather than getting a second one from
    // etiketli(). Only "1" shows as ticked; an empty or other value shows unticked and stays as
    // stored until the user toggles the box.
    case PersonelFormu::Tur::anahtar: {
        auto *box = new QCheckBox(a.etiket);
        box->setChecked(deger == QLatin1String("1"));
        QObject::connect(box, &QCheckBox::toggled, box, [yaz](bool on) {
            yaz(on ? QStringLiteral("1") : QStringLiteral("0"));
        });
        box->setObjectName(QStringLiteral("alan_") + key);
        return box;
    }
    }
    if (field->objectName().isEmpty())
        field->setObjectName(QStringLiteral("alan_") + key);
    return etiketli(a.etiket, field);
}

// A role field, bound to its value in the form.
QWidget *rolAlanWidget(const PersonelFormu::Alan &a, const DurumPtr &d)
{
    // The handler copies the key instead of holding a reference to the table entry, so it depends
    // on nothing but the shared state.
    return alanWidget(
        a, d->degerler.value(a.key), [d, key = a.key](const QString &v) { d->degerler[key] = v; });
}

// A common field, bound to its member of the form.
QWidget *ortakAlanWidget(const char *key, const DurumPtr &d)
{
    // o.deger is a pointer to a member of Durum: the same pointer reads the starting value and,
    // copied into the handler, selects the member to write. A new common field therefore needs its
    // table entry and member, but no code here.
    const PersonelFormu::OrtakAlan &o = PersonelFormu::ortakAlan(QString::fromLatin1(key));
    return alanWidget(
        o.alan, (*d).*o.deger, [d, uye = o.deger](const QString &v) { (*d).*uye = v; });
}

// The children of a parent: the institution's students, ticked in order.
QWidget *cocukSecici(const Ctrl &c, const DurumPtr &d)
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 8, 0, 0);
    auto *title = new QLabel(QStringLiteral("Çocuklar (Öğrenciler)"));
    title->setStyleSheet(QStringLiteral("font-weight: 700;"));
    v->addWidget(title);
    auto *stack = new QStackedWidget;
    auto *bos = new QLabel(QStringLiteral("Önce öğrenci eklemelisiniz."));
    bos->setStyleSheet(
        QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 12px;")
            .arg(AppTheme::css(AppTheme::textGray()),
                 AppTheme::css(withOpacity(AppTheme::textGray(), 0.08))));
    auto *list = new QListWidget;
    list->setObjectName(QStringLiteral("cocukListesi"));
    list->setMaximumHeight(200);
    list->setUniformItemSizes(true);
    stack->addWidget(bos);
    stack->addWidget(list);
    v->addWidget(stack);
    // Rebuilds the whole list from the controller's students. It runs once while the section is
    // built and again through the subscription, so students that arrive after the dialog has
    // opened replace the hint.
    const auto fill = [c, d, list, stack] {
        // Keeps the refill from reaching the itemChanged handler, which would take it for the
        // user's ticks.
        const QSignalBlocker block(list);
        list->clear();
        const KurumKullaniciController::Rows &ogrenciler = c->kurumOgrencileri();
        // Page 0 is the hint and page 1 the list. The height is set along with the page, since a
        // stack would otherwise reserve room for its larger page.
        stack->setCurrentIndex(ogrenciler.isEmpty() ? 0 : 1);
        stack->setFixedHeight(ogrenciler.isEmpty() ? 44 : 200);
        for (const Json &o : ogrenciler) {
            const qint64 id = ModelJson::integer(o, "id");
            const QString ad = ModelJson::text(o, "ad_soyad", QStringLiteral("-"));
            const QString alt
                = QString(ModelJson::text(o, "sinif") + u' ' + ModelJson::text(o, "okul_adi"))
                      .trimmed();
            auto *item = new QListWidgetItem(alt.isEmpty() ? ad : ad + QStringLiteral("\n") + alt);
            item->setData(Qt::UserRole, id);
            // The flags leave out selection, so a row can be ticked but not highlighted.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // The ticks come from the form's state and not from the old items, so they survive a
            // refill. An id whose student is not in the list stays in cocukIdleri, merely without
            // a row.
            item->setCheckState(d->cocukIdleri.contains(id) ? Qt::Checked : Qt::Unchecked);
            list->addItem(item);
        }
    };
    fill();
    c->kurumOgrencileri.subscribe(list, fill);
    QObject::connect(list, &QListWidget::itemChanged, list, [d](QListWidgetItem *item) {
        const qint64 id = item->data(Qt::UserRole).toLongLong();
        // Removing before appending keeps an id from appearing twice and puts the latest tick
        // last: from 5, 8, unticking 5 and ticking it again gives 8, 5.
        d->cocukIdleri.removeAll(id);
        if (item->checkState() == Qt::Checked)
            d->cocukIdleri.append(id);
    });
    return w;
}

// A photo change: the address it answers becomes the form's photo. The
// avatar follows what the service holds, while the section is there.
QCoro::Task<> fotoDegistir(std::function<QCoro::Task<std::optional<QString>>()> islem,
                           DurumPtr d,
                           std::shared_ptr<std::function<void()>> refresh,
                           QPointer<QWidget> guard)
{
    // No value means cancelled or failed and leaves the photo as it was; an empty string is a real
    // answer and clears it. The parameters are taken by value so that they live in the coroutine's
    // frame: islem has to outlast its own task, which reads the lambda's captures.
    if (const std::optional<QString> url = co_await islem())
        d->fotoUrl = *url;
    // The section may have been destroyed during the wait. refresh itself would still exist, being
    // shared, but the widgets it draws on would not.
    if (guard)
        (*refresh)();
}

// The photo: preview, change once saved, remove.
QWidget *
fotoBolumu(const Ctrl &c, const PersonelRolKonfig &k, std::optional<qint64> id, const DurumPtr &d)
{
    // An id without a value means the account is not saved yet: the section is still shown, but
    // the photo can be neither uploaded nor removed.
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setAlignment(Qt::AlignHCenter);
    auto *row = new QHBoxLayout;
    auto *sil = new QToolButton;
    sil->setObjectName(QStringLiteral("fotoSil"));
    sil->setIcon(Icons::icon(Fa::trashCan, Qt::white));
    sil->setToolTip(QStringLiteral("Fotoğrafı kaldır"));
    sil->setAccessibleName(QStringLiteral("Fotoğrafı kaldır"));
    sil->setStyleSheet(QStringLiteral("QToolButton { background: #E53935; border-radius: 14px; "
                                      "min-width: 28px; min-height: 28px; }"));
    // A tap on the photo previews it.
    auto *dokun = new TapAction([w, d] {
        if (d->fotoUrl.isEmpty())
            return;
        const QString ad = d->adSoyad.trimmed();
        OgrenciDialoglari::fotoOnizleme(
            w, d->fotoUrl, ad.isEmpty() ? QStringLiteral("Profil Fotoğrafı") : ad);
    });
    dokun->setObjectName(QStringLiteral("fotoDokun"));
    dokun->setAccessibleName(QStringLiteral("Fotoğrafı önizle"));
    dokun->setFixedSize(96, 96);
    auto *avatar = new QLabel(dokun);
    avatar->setObjectName(QStringLiteral("fotoAvatar"));
    avatar->setFixedSize(96, 96);
    avatar->setAlignment(Qt::AlignCenter);
    // The label covers the tap area completely and would otherwise receive the clicks meant for
    // it.
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *kamera = new QToolButton;
    kamera->setObjectName(QStringLiteral("fotoKamera"));
    kamera->setIcon(Icons::icon(Fa::camera, Qt::white));
    kamera->setToolTip(QStringLiteral("Fotoğraf seç"));
    kamera->setAccessibleName(QStringLiteral("Fotoğraf seç"));
    kamera->setStyleSheet(QStringLiteral("QToolButton { background: %1; border-radius: 14px; "
                                         "min-width: 28px; min-height: 28px; }")
                              .arg(AppTheme::css(k.renk)));
    row->addStretch();
    row->addWidget(sil, 0, Qt::AlignBottom);
    row->addWidget(dokun);
    row->addWidget(kamera, 0, Qt::AlignBottom);
    row->addStretch();
    v->addLayout(row);
    auto *caption = new QLabel;
    caption->setObjectName(QStringLiteral("fotoAciklama"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(AppTheme::css(AppTheme::textGray())));
    v->addWidget(caption);
    // Shared, because the image cache's signal and the running photo requests call the same
    // function after this one has returned.
    auto refresh = std::make_shared<std::function<void()>>();
    *refresh = [avatar, dokun, caption, sil, d, id, k] {
        const bool var = !d->fotoUrl.isEmpty();
        dokun->setCursor(var ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QPixmap photo;
        // Anything other than a loaded image, be it no address, a download under way or a failure,
        // falls through to the role-coloured icon. The finished signal connected below redraws
        // once the image is there.
        if (var
            && NetworkImageCache::instance().request(d->fotoUrl, 192, &photo)
                   == NetworkImageCache::Status::loaded) {
            // Scaled to cover the square, not to fit inside it: a 300x200 photo becomes 144x96,
            // and the centred label of 96 px shows its middle.
            avatar->setPixmap(
                photo.scaled(96, 96, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
            avatar->setStyleSheet(QStringLiteral("border-radius: 48px;"));
        } else {
            avatar->setPixmap(Icons::pixmap(Fa::user, 44, k.renk));
            avatar->setStyleSheet(QStringLiteral("background: %1; border-radius: 48px;")
                                      .arg(AppTheme::css(withOpacity(k.renk, 0.12))));
        }
        // Removal needs both a saved account to send it for and a photo to remove.
        sil->setVisible(id && var);
        caption->setText(!id   ? QStringLiteral("Önce kaydet, sonra foto ekle")
                         : var ? QStringLiteral("Fotoğrafa dokun: önizle • Kamera: değiştir")
                               : QStringLiteral("Profil fotoğrafı ekle"));
    };
    (*refresh)();
    // The handler does not look at which image has finished; it asks the cache again for the
    // current address, so one connection still serves after the photo changes. With avatar as the
    // context, the connection ends with the label.
    QObject::connect(&NetworkImageCache::instance(),
                     &NetworkImageCache::finished,
                     avatar,
                     [refresh] { (*refresh)(); });
    // Copied because k is a reference and the click handlers run after this function has returned.
    const QString rol = k.rol;
    QObject::connect(kamera, &QToolButton::clicked, w, [c, rol, id, d, refresh, w, kamera] {
        // The upload is addressed by id, so an unsaved account gets a notice and no source is
        // asked for.
        if (!id) {
            UserNotifier::Snackbar s;
            s.kind = UserNotifier::Kind::info;
            s.title = QStringLiteral("Bilgi");
            s.message = QStringLiteral("Önce kaydedin, sonra fotoğraf yükleyebilirsiniz");
            s.background = QColor(0xFFE1F5FE);
            s.foreground = QColor(0xFF01579B);
            UserNotifier::show(s);
            return;
        }
        FotoKaynagi::sor(kamera, [c, rol, id = *id, d, refresh, w](ProfilFotografi::Kaynak kaynak) {
            Guarded::start(fotoDegistir(
                [c, rol, id, kaynak]() -> QCoro::Task<std::optional<QString>> {
                    // The checks of every profile photo: readable, size-limited, an image.
                    const std::optional<QString> path = co_await ProfilFotografi::sec(kaynak);
                    // Without a path there is nothing to upload; the task ends quietly and the
                    // current photo stays.
                    if (!path)
                        co_return std::nullopt;
                    // A named local, so it lives until this coroutine returns, on the failure path
                    // too. An unnamed temporary would be destroyed at the end of this statement,
                    // before the path is read below.
                    const ProfilFotografi::GeciciFoto cekilen(*path);
                    const std::optional<FotoHazirlama::Hazir> hazir
                        = co_await FotoHazirlama::hazirla(*path);
                    if (!hazir) {
                        OgrenciDialoglari::hataGoster(QStringLiteral("Fotoğraf okunamadı"));
                        co_return std::nullopt;
                    }
                    // The shrunk copy goes once the upload has read it.
                    co_return co_await c->personelFotoYukle(rol, id, hazir->yol);
                },
                d,
                refresh,
                w));
        });
    });
    QObject::connect(sil, &QToolButton::clicked, w, [c, rol, id, d, refresh, w] {
        if (!id)
            return;
        Guarded::start(fotoDegistir(
            [c, rol, id = *id]() -> QCoro::Task<std::optional<QString>> {
                // Removal is an ordinary account update that carries just this one key; other
                // unsaved edits in the form are not sent with it.
                const Json istek{{"foto_url", ""}};
                const bool ok = co_await c->personelGuncelle(rol, id, istek);
                // Success answers an empty string, which clears the form's address, while failure
                // answers no value and keeps it. Returning an empty string in both cases would
                // hide a photo that is still stored.
                co_return ok ? std::optional<QString>(QString()) : std::nullopt;
            },
            d,
            refresh,
            w));
    });
    return w;
}
} // namespace

namespace PersonelFormDialog {

QString baslik(const QString &rol, bool duzenleme)
{
    const QString label = KurumKullaniciController::rolEtiketi(rol);
    return duzenleme ? label + QStringLiteral(" Düzenle") : QStringLiteral("Yeni ") + label;
}

// Editing takes precedence over the role: an existing veli shows the edit icon, a new one the
// family icon. Roles without an icon of their own share the last one.
IconGlyph baslikIkonu(const QString &rol, bool duzenleme)
{
    if (duzenleme)
        return MaterialIcon::edit;
    if (rol == QLatin1String("veli"))
        return MaterialIcon::familyRestroom;
    if (rol == QLatin1String("danisman"))
        return MaterialIcon::supportAgent;
    return MaterialIcon::personAdd;
}

OgrenciIslemDialog *
ac(const Ctrl &c, const PersonelRolKonfig &k, const std::optional<Json> &row, QWidget *parent)
{
    const bool duzenleme = row.has_value();
    auto d = std::make_shared<Durum>(row ? PersonelFormu::fromRow(*k.tanim, *row)
                                         : PersonelFormu::bos(*k.tanim));
    // Set exactly when duzenleme is true; the submit callback relies on this when it dereferences
    // id for an update.
    const std::optional<qint64> id
        = row ? std::optional<qint64>(ModelJson::integer(*row, "id")) : std::nullopt;
    auto *dialog
        = new OgrenciIslemDialog(baslik(k.rol, duzenleme),
                                 duzenleme ? QStringLiteral("Kaydet") : QStringLiteral("Ekle"),
                                 parent);
    dialog->setObjectName(QStringLiteral("personelForm"));
    dialog->setBaslikCubugu(k.renk, baslikIkonu(k.rol, duzenleme));
    dialog->setEsitButonlar(k.renk, duzenleme ? MaterialIcon::save : MaterialIcon::check);
    dialog->setYuvarlakKoseler(20);
    // Save waits while the controller has a request on its way.
    dialog->setMesgul(c->yukleniyor());
    // A plain pointer, so this subscription on the controller's own field does not add a share
    // that would keep the controller alive.
    KurumKullaniciController *raw = c.get();
    c->yukleniyor.subscribe(dialog, [dialog, raw] { dialog->setMesgul(raw->yukleniyor()); });
    dialog->setMinimumWidth(360);
    dialog->setMaximumWidth(600);
    // In a 1280x800 window the dialog is 600x680. A 500 px window gives 468, which is below 520
    // and stacks the grouped fields. A 380 px window gives 348, which resize raises to the minimum
    // of 360, so the limits must be set first. The direction is read once afterwards; resizing the
    // dialog later does not rearrange it.
    if (parent && parent->window())
        dialog->resize(std::min(600, parent->window()->width() - 32),
                       int(parent->window()->height() * 0.85));
    // A narrow form puts the fields a row groups one under another.
    const auto yon = dialog->width() < 520 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;

    auto *body = new QWidget;
    auto *form = new QVBoxLayout(body);
    form->setContentsMargins(0, 0, 8, 0);
    form->setSpacing(12);
    form->addWidget(fotoBolumu(c, k, id, d));

    QWidget *adAlani = ortakAlanWidget("ad_soyad", d);
    // Found by the name alanWidget() gives it. This needs ad_soyad to remain a single-line text
    // field; as another kind there would be no QLineEdit to find for the Return key connection
    // below.
    auto *ad = adAlani->findChild<QLineEdit *>(QStringLiteral("alan_ad_soyad"));
    form->addWidget(adAlani);
    // Starts empty in both modes, and the state's password is written here only when the text
    // changes.
    QLineEdit *sifre = satir(QString(), Fa::lock, [d](const QString &t) { d->sifre = t; });
    sifre->setObjectName(QStringLiteral("alan_sifre"));
    sifre->setEchoMode(QLineEdit::Password);
    form->addWidget(etiketli(duzenleme ? QStringLiteral("Yeni Şifre (boş = değiştirme)")
                                       : QStringLiteral("Şifre *"),
                             sifre));
    auto *iletisim = new QBoxLayout(yon);
    iletisim->setSpacing(12);
    iletisim->addWidget(ortakAlanWidget("telefon", d), 1);
    iletisim->addWidget(ortakAlanWidget("email", d), 1);
    form->addLayout(iletisim);
    auto *konum = new SehirIlceSecici(d->sehir, d->ilce);
    // Both values are read on every change, so the state does not pair a new city with the
    // district of the previous one.
    QObject::connect(konum, &SehirIlceSecici::degisti, konum, [d, konum] {
        d->sehir = konum->sehir();
        d->ilce = konum->ilce();
    });
    form->addWidget(konum);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppTheme::css(withOpacity(AppTheme::textGray(), 0.3))));
    form->addWidget(line);

    // The role's own fields, row by row as the table groups them.
    QBoxLayout *rowLayout = nullptr;
    // A new layout starts whenever satir differs from the previous field's: 0, 0, 1 gives two
    // rows, but 0, 1, 0 gives three, so the fields of one row must be neighbours in the table. The
    // check for a null layout covers the first field whatever its number.
    int currentRow = -1;
    for (const PersonelFormu::Alan &a : k.tanim->alanlar) {
        if (a.satir != currentRow || !rowLayout) {
            rowLayout = new QBoxLayout(yon);
            rowLayout->setSpacing(12);
            form->addLayout(rowLayout);
            currentRow = a.satir;
        }
        // Side by side, oran divides the width: 2 and 1 give about two thirds and one third.
        // Stacked, the same numbers would stretch heights, so they are dropped.
        rowLayout->addWidget(rolAlanWidget(a, d), yon == QBoxLayout::LeftToRight ? a.oran : 0);
    }
    if (k.tanim->cocuklar)
        form->addWidget(cocukSecici(c, d));

    form->addWidget(ortakAlanWidget("notlar", d));
    form->addWidget(ortakAlanWidget("bilgi_notu", d));

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("formKaydirma"));
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dialog->govde()->addWidget(scroll, 1);
    // Return in the name field goes through the same gonder() slot of the dialog, so it needs no
    // submit path of its own.
    QObject::connect(ad, &QLineEdit::returnPressed, dialog, &OgrenciIslemDialog::gonder);

    const PersonelFormu::RolTanimi *tanim = k.tanim;
    const QString rol = k.rol;
    // The first callback looks at the state as it is when called, with duzenleme telling it
    // whether an account already exists. The second builds and sends the request and passes on the
    // controller's result.
    dialog->setIslem([d, duzenleme] { return PersonelFormu::eksik(*d, duzenleme); },
                     [c, d, tanim, rol, duzenleme, id]() -> QCoro::Task<bool> {
                         QSet<qint64> izinli;
                         // Collected at submit time, so students that arrived while the form was
                         // open count. The address of this local set is used only inside the govde
                         // call, which has finished before the first wait.
                         for (const Json &o : c->kurumOgrencileri())
                             izinli.insert(ModelJson::integer(o, "id"));
                         // Without the student list the row's own children stay.
                         const Json istek = PersonelFormu::govde(
                             *tanim, *d, duzenleme, izinli.isEmpty() ? nullptr : &izinli);
                         if (duzenleme)
                             co_return co_await c->personelGuncelle(rol, *id, istek);
                         co_return co_await c->personelEkle(rol, istek);
                     });
    return dialog;
}

} // namespace PersonelFormDialog
