/*
 * Shows the log records that pass the filters as painted cards in a list view. The search field
 * and the two combo boxes write into reactive fields of LogController, and the change signals of
 * those fields lead back to yenile(), which refreshes the combo boxes and the model and picks the
 * list or the empty label. The delegate fetches each record from the model by row, and its
 * sizeHint() and paint() have to agree on lines, font and width. Without a controller the page is
 * still built and stays on the empty label.
 */
#include "loglar_sayfasi.h"

#include "widgets/flow_layout.h"

#include "core/di.h"
#include "modules/bep/core/logger/log_controller.h"
#include "modules/bep/core/theme/app_colors.h"
#include "modules/bep/presentation/pages/bep/adimlar/adim_alanlari.h"
#include "modules/bep/presentation/widgets/bep_ikon.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "modules/bep/presentation/widgets/log_kayit_modeli.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// Levels without a case of their own, critical among them, end in the default and get red.
QColor seviyeRengi(LogLevel s)
{
    switch (s) {
    case LogLevel::debug:
        return AppColors::sonukMetin();
    case LogLevel::info:
        return AppColors::camgobegi();
    case LogLevel::success:
        return AppColors::yesil();
    case LogLevel::warning:
        return AppColors::amber();
    default:
        return AppColors::kirmizi();
    }
}

// QVariantMap iterates in key order, so the same data gives the same text each time, for example
// {a: 1, b: 2}. A value that QVariant cannot turn into a string, such as a nested map, leaves its
// key with nothing after the colon.
QString tamVeri(const QVariantMap &veri)
{
    QStringList parcalar;
    for (auto it = veri.cbegin(); it != veri.cend(); ++it)
        parcalar.append(it.key() + u": " + it.value().toString());
    return u"{"_s + parcalar.join(u", "_s) + u"}";
}

// One record: level bar, the head line, message, data and error.
class LogDelegesi : public QStyledItemDelegate
{
public:
    // The model is borrowed, not owned, and must live as long as the delegate paints.
    LogDelegesi(LogKayitModeli *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {}
    // Both sizeHint() and paint() take their lines from here, so the measured height fits what is
    // drawn. The error has to stay last, because paint() finds the red line by that position.
    static QStringList altSatirlar(const LogKayit &k)
    {
        QStringList s{k.mesaj};
        if (!k.veri.isEmpty())
            s.append(u"veri: "_s + tamVeri(k.veri));
        if (k.hata)
            s.append(u"hata: "_s + *k.hata);
        return s;
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const LogKayit &k = m_model->kayit(index.row());
        // Text is measured 6 pixels narrower than paint() draws it: a row 600 wide gives 556 here
        // and 562 there. Wrapping can therefore need more room here than on screen, but not less.
        // The floor of 80 keeps the width usable in very narrow rows.
        const int w = qMax(80, option.rect.width() - 44);
        // Covers the fixed parts of paint(): 3 above the card, 8 of padding, 26 for the head line
        // and 5 below make 42, which leaves 2 spare.
        int h = 44;
        const QFontMetrics fm(ui::yazi(13));
        for (const QString &s : altSatirlar(k))
            h += fm.boundingRect(QRect(0, 0, w, 4000), Qt::TextWordWrap, s).height() + 2;
        return {option.rect.width(), h};
    }
    void
    paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const LogKayit &k = m_model->kayit(index.row());
        const QColor c = seviyeRengi(k.seviye);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The uneven insets leave 8 pixels between two neighbouring cards, 5 below one and 3 above
        // the next.
        const QRectF kart = QRectF(option.rect).adjusted(2, 3, -2, -5);
        p->setPen(QPen(AppColors::kartKenari(), 1));
        p->setBrush(Qt::white);
        p->drawRoundedRect(kart, 12, 12);
        p->setPen(Qt::NoPen);
        p->setBrush(c);
        p->drawRoundedRect(QRectF(kart.left() + 8, kart.top() + 10, 4, kart.height() - 20), 2, 2);
        const double x = kart.left() + 22;
        const double w = kart.width() - 34;
        double y = kart.top() + 8;
        p->setFont(ui::yazi(12));
        // cx moves right along the head line, past icon, level, category and source, while x stays
        // as the left edge for the lines below.
        double cx = x;
        const QString ikonMetni = logLevelIkonu(k.seviye);
        p->setPen(AppColors::koyuMetin());
        p->drawText(QRectF(cx, y, 22, 20), Qt::AlignLeft | Qt::AlignVCenter, ikonMetni);
        cx += 24;
        p->setFont(ui::yazi(12, 700));
        p->setPen(c);
        const QString etiket = logLevelEtiketi(k.seviye).trimmed();
        p->drawText(QRectF(cx, y, 80, 20), Qt::AlignLeft | Qt::AlignVCenter, etiket);
        // fontMetrics() reflects the font set last on the painter, so each setFont() has to come
        // before the text it measures.
        cx += p->fontMetrics().horizontalAdvance(etiket) + 8;
        p->setFont(ui::yazi(10, 600));
        const QString kat = logKategoriEtiketi(k.kategori);
        const double kw = p->fontMetrics().horizontalAdvance(kat) + 12;
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0xF1, 0xF5, 0xF9));
        p->drawRoundedRect(QRectF(cx, y + 1, kw, 18), 5, 5);
        p->setPen(AppColors::ikincilMetin());
        p->drawText(QRectF(cx, y + 1, kw, 18), Qt::AlignCenter, kat);
        cx += kw + 8;
        p->setFont(ui::yazi(11));
        const QString saat = k.zaman.toString(u"HH:mm:ss"_s);
        // The time is measured first because its width decides how much room is left for the
        // source, which ends 8 pixels before it and is elided when too long.
        const double sw = p->fontMetrics().horizontalAdvance(saat);
        p->setPen(AppColors::sonukMetin());
        p->drawText(
            QRectF(kart.right() - 12 - sw, y, sw, 20), Qt::AlignRight | Qt::AlignVCenter, saat);
        p->drawText(QRectF(cx, y, kart.right() - 20 - sw - cx, 20),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(
                        k.kaynak, Qt::ElideRight, int(kart.right() - 20 - sw - cx)));
        y += 26;
        const QStringList satirlar = altSatirlar(k);
        for (int i = 0; i < satirlar.size(); ++i) {
            p->setFont(ui::yazi(13));
            const QRect r = p->fontMetrics().boundingRect(
                QRect(0, 0, int(w), 4000), Qt::TextWordWrap, satirlar.at(i));
            // With message, data and error the last index is 2 and turns red. Without an error the
            // data line keeps the muted colour, and index 0, the message, is dark in either case.
            const bool hata = k.hata && i == satirlar.size() - 1;
            p->setPen(i == 0 ? AppColors::koyuMetin()
                      : hata ? AppColors::kirmizi()
                             : AppColors::sonukMetin());
            p->drawText(QRectF(x, y, w, r.height()),
                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                        satirlar.at(i));
            y += r.height() + 2;
        }
        p->restore();
    }

private:
    LogKayitModeli *m_model;
};
} // namespace

LoglarSayfasi::LoglarSayfasi(QWidget *parent)
    : BepSayfasi(parent)
    , m_loglar(Di::instance().find<LogController>())
    , m_model(new LogKayitModeli(this))
    , m_yigin(new QStackedWidget)
    , m_seviye(adim::acilir(u"seviyeFiltresi"_s))
    , m_kategori(adim::acilir(u"kategoriFiltresi"_s))
{
    setObjectName(u"LoglarSayfasi"_s);
    auto *temizle = new ui::IkonButon(MaterialIcon::deleteSweep, u"Tümünü Temizle"_s);
    temizle->setObjectName(u"tumunuTemizle"_s);
    connect(temizle, &QAbstractButton::clicked, this, [this] {
        if (m_loglar)
            m_loglar->temizle();
    });
    auto *govde = new QWidget;
    auto *col = new QVBoxLayout(govde);
    col->setContentsMargins(16, 14, 16, 8);
    col->setSpacing(12);
    auto *filtre = new FlowLayout(nullptr, 10, 8);
    auto *arama = new QLineEdit;
    arama->setObjectName(u"logArama"_s);
    arama->setPlaceholderText(u"Logda ara..."_s);
    arama->addAction(Icons::icon(MaterialIcon::search, AppColors::sonukMetin()),
                     QLineEdit::LeadingPosition);
    arama->setStyleSheet(adim::girdiStili());
    arama->setMinimumWidth(240);
    // yenile() does not write to the search field, so this signal cannot feed back into itself.
    connect(arama, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (m_loglar)
            m_loglar->arama = t;
    });
    filtre->addWidget(arama);
    // The item data -1 stands for no filter; the other entries carry the number of their enum
    // value.
    m_seviye->addItem(u"Tüm Seviyeler"_s, -1);
    // The loop needs levels numbered without gaps from 0 with critical at the end; a level added
    // after it would not be offered. The category loop below leans on rapor in the same way.
    for (int i = 0; i <= int(LogLevel::critical); ++i)
        m_seviye->addItem(logLevelEtiketi(LogLevel(i)).trimmed(), i);
    m_seviye->setMinimumWidth(170);
    // activated fires on a user's choice and not on setCurrentIndex(), so yenile() can set the box
    // without writing the filter again.
    connect(m_seviye, &QComboBox::activated, this, [this](int i) {
        if (!m_loglar)
            return;
        const int v = m_seviye->itemData(i).toInt();
        m_loglar->seviyeFiltresi = v < 0 ? std::nullopt : std::optional<LogLevel>(LogLevel(v));
    });
    filtre->addWidget(m_seviye);
    m_kategori->addItem(u"Tüm Kategoriler"_s, -1);
    for (int i = 0; i <= int(LogKategori::rapor); ++i)
        m_kategori->addItem(logKategoriEtiketi(LogKategori(i)), i);
    m_kategori->setMinimumWidth(170);
    connect(m_kategori, &QComboBox::activated, this, [this](int i) {
        if (!m_loglar)
            return;
        const int v = m_kategori->itemData(i).toInt();
        m_loglar->kategoriFiltresi
            = v < 0 ? std::nullopt : std::optional<LogKategori>(LogKategori(v));
    });
    filtre->addWidget(m_kategori);
    col->addLayout(filtre);
    auto *bos = ui::etiket(u"Eşleşen log kaydı yok"_s, 15, 500, AppColors::sonukMetin());
    bos->setObjectName(u"logYok"_s);
    bos->setAlignment(Qt::AlignCenter);
    // The label goes in first and gets index 0, the list gets 1. bosMu() and yenile() depend on
    // this order.
    m_yigin->addWidget(bos);
    auto *liste = new QListView;
    liste->setObjectName(u"logListesi"_s);
    liste->setModel(m_model);
    liste->setItemDelegate(new LogDelegesi(m_model, liste));
    liste->setFrameShape(QFrame::NoFrame);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lays the items out again on resize, so the wrapped text gets a fresh height for the new
    // width.
    liste->setResizeMode(QListView::Adjust);
    liste->setStyleSheet(u"QListView{background:transparent;}"_s);
    m_yigin->addWidget(liste);
    col->addWidget(m_yigin, 1);
    iskeleKur({u"Sistem Logları"_s,
               u"Tüm uygulama olaylarının canlı takibi"_s,
               govde,
               {temizle},
               nullptr});
    if (m_loglar) {
        // A change in the records or in one of the three filters leads to the same full refresh.
        for (const RxSignal *s : {m_loglar->kayitlar.notifier(),
                                  m_loglar->seviyeFiltresi.notifier(),
                                  m_loglar->kategoriFiltresi.notifier(),
                                  m_loglar->arama.notifier()})
            connect(s, &RxSignal::changed, this, &LoglarSayfasi::yenile);
    }
    // Shows the records and filters that existed before the page was opened, for which no signal
    // will come.
    yenile();
}

bool LoglarSayfasi::bosMu() const
{
    return m_yigin->currentIndex() == 0;
}

void LoglarSayfasi::yenile()
{
    if (!m_loglar)
        return;
    // The controller's filter is the source for the box, so a filter set elsewhere or kept from an
    // earlier visit shows up here. No filter maps to -1, the first entry.
    m_seviye->setCurrentIndex(
        m_seviye->findData(m_loglar->seviyeFiltresi() ? int(*m_loglar->seviyeFiltresi()) : -1));
    m_kategori->setCurrentIndex(m_kategori->findData(
        m_loglar->kategoriFiltresi() ? int(*m_loglar->kategoriFiltresi()) : -1));
    // The model must be filled before its row count decides which page of the stack is shown.
    m_model->setKayitlar(m_loglar->filtreli());
    m_yigin->setCurrentIndex(m_model->rowCount() ? 1 : 0);
}

} // namespace bep
