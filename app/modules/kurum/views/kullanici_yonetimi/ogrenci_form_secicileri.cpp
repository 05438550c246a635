/*
 * Builds the parent picker and the photo picker of the student form, plus the dialogs they open.
 * The parent picker holds the chosen ids; its chips and the ticks in the list sheet are drawn from
 * those ids, and its change signal keeps the two in step. The photo picker works on a saved
 * student id: a source is asked for, the picture is prepared and uploaded, and the avatar is
 * redrawn from the URL that comes back. Network work runs in coroutines, so a widget may be gone
 * when one resumes, and code after a wait checks a guarded pointer before touching it.
 */
#include "ogrenci_form_secicileri.h"

#include "ogrenci_dialoglari.h"

#include "core/guarded.h"
#include "core/turkish_text.h"
#include "core/user_notifier.h"
#include "models/model_json.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/models/telefon_kurali.h"
#include "modules/kurum/views/kurum_ui.h"
#include "modules/ortak/controllers/foto_hazirlama.h"
#include "modules/ortak/controllers/profil_fotografi.h"
#include "modules/ortak/views/foto_kaynagi.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/flow_layout.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/wrap_label.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// Read once at static initialisation; the buttons and the avatar below take their green from this
// copy.
const QColor kYesil = KurumUi::leaf();

// The button is returned without a parent, so the caller has to put it in a layout, which then
// gives it an owner.
QToolButton *metinButonu(const IconGlyph &icon, const QString &text, const char *name)
{
    auto *b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setIcon(Icons::icon(icon, kYesil));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    b->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-weight: 600; border: none; "
                                    "padding: 4px 6px; }")
                         .arg(AppTheme::css(kYesil)));
    return b;
}

// The radius of 15 is half of the fixed 30 pixel side, which makes the button a circle; change the
// two together. The caller gives it a parent and a position.
QToolButton *yuvarlakButon(const IconGlyph &icon, const QColor &fill, const char *name)
{
    auto *b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(Icons::icon(icon, Qt::white));
    b->setIconSize(QSize(16, 16));
    b->setFixedSize(30, 30);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 2px solid white; "
                                    "border-radius: 15px; }")
                         .arg(AppTheme::css(fill)));
    return b;
}

// "telefon • email • çocuk", those present.
QString veliAltSatiri(const Json &row)
{
    QStringList parts;
    for (const char *key : {"telefon", "email", "cocuk_adi"}) {
        const QString v = json::stringAt(row, key);
        // A null or empty field is left out before joining, so no stray separator appears: phone
        // "555", a null e-mail and child "Ali" give "555 • Ali".
        if (!json::member(row, key).is_null() && !v.isEmpty())
            parts.append(v);
    }
    return parts.join(QStringLiteral(" • "));
}

// The text a query is matched against. It is lowered with the same function as the query in
// setSorgu(), and the two must stay alike or matches are lost. An absent field leaves its
// separating blank: "Ali Kaya", a null e-mail and "555" give "ali kaya", two blanks and "555".
QString aramaMetni(const Json &row)
{
    const auto part = [&](const char *key) {
        return json::member(row, key).is_null() ? QString() : json::stringAt(row, key);
    };
    return TurkishText::simpleLower(part("ad_soyad") + u' ' + part("email") + u' '
                                    + part("telefon"));
}

// The parents of the picker, a checkable line each, ticked while chosen;
// a tick chooses at once.
class VeliSecimModel : public QAbstractListModel
{
public:
    static constexpr int kIdRole = Qt::UserRole;
    static constexpr int kAramaRole = Qt::UserRole + 1;

    explicit VeliSecimModel(VeliSecici *secici, QObject *parent)
        : QAbstractListModel(parent)
        , m_secici(secici)
    {}
    void setRows(QList<Json> rows)
    {
        // The reset tells the view and the filter to drop what they know of the old rows, so the
        // swap has to happen between the two calls.
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // The ticks follow the chosen ids.
    void secimDegisti()
    {
        // An empty model has no first or last line to name, so nothing is announced then.
        // Otherwise the whole range is, since the picker does not say which id changed.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {Qt::CheckStateRole});
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat list: a valid parent is a line, and lines have no children.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The model belongs to the sheet, not to the picker, so the picker can be destroyed first;
        // the guarded pointer is then null and the lines turn blank.
        if (!index.isValid() || index.row() >= m_rows.size() || !m_secici)
            return {};
        const Json &row = m_rows.at(index.row());
        switch (role) {
        case Qt::DisplayRole: {
            const QString ad = json::stringAt(row, "ad_soyad");
            const QString alt = veliAltSatiri(row);
            return QString((ad.isEmpty() ? QStringLiteral("-") : ad)
                           + (alt.isEmpty() ? QString() : u'\n' + alt));
        }
        case Qt::CheckStateRole:
            // The tick is not stored here but asked of the picker at each paint, so the list and
            // the chips cannot disagree.
            return m_secici->secili(ModelJson::integer(row, "id")) ? Qt::Checked : Qt::Unchecked;
        case kIdRole:
            return ModelJson::integer(row, "id");
        case kAramaRole:
            return aramaMetni(row);
        default:
            return {};
        }
    }
    // Passes the tick on to the picker instead of changing a row. No dataChanged is emitted here:
    // the picker emits degisti(), which listeyiAc() connects to secimDegisti(), and that announces
    // the new ticks. Without that connection the view would not be told to repaint them.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::CheckStateRole || !index.isValid() || !m_secici)
            return false;
        const qint64 id = ModelJson::integer(m_rows.at(index.row()), "id");
        if (value.toInt() == Qt::Checked)
            m_secici->ekle(id);
        else
            m_secici->cikar(id);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Lines can be ticked but not selected; the view needs both flags before it lets a click
        // reach setData().
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
    }

private:
    // Guarded rather than owned: it becomes null by itself when the picker is destroyed.
    QPointer<VeliSecici> m_secici;
    QList<Json> m_rows;
};

// The lines whose name, e-mail and phone hold the query (simple lower case).
class VeliAramaFiltresi : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setSorgu(const QString &sorgu)
    {
        m_sorgu = TurkishText::simpleLower(sorgu);
        // The proxy keeps its earlier verdict for each line, so it has to be told to ask
        // filterAcceptsRow() again after the query changes.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        // An empty query lets every line through without building its search text.
        return m_sorgu.isEmpty()
               || sourceModel()
                      ->index(row, 0, parent)
                      .data(VeliSecimModel::kAramaRole)
                      .toString()
                      .contains(m_sorgu);
    }

private:
    QString m_sorgu;
};

// The photo fitted into the widget; the wheel zooms, dragging pans.
class FotoAlani : public QWidget
{
public:
    explicit FotoAlani(const QString &url)
        : m_url(url)
    {
        setMinimumHeight(240);
        setCursor(Qt::OpenHandCursor);
        // The cache is shared, so its signal also reports pictures of other widgets; only this URL
        // causes a repaint. The repaint asks the cache again in paintEvent() and then finds the
        // picture or the failure.
        connect(&NetworkImageCache::instance(),
                &NetworkImageCache::finished,
                this,
                [this](const QString &u) {
                    if (u == m_url)
                        update();
                });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPixmap pix;
        // The status decides what is drawn: the picture once loaded, a broken-image icon on grey
        // after a failure, and a faint placeholder while the answer is still to come.
        const auto status = NetworkImageCache::instance().request(m_url, kGenislik, &pix);
        if (status != NetworkImageCache::Status::loaded) {
            // A 240 pixel band centred vertically: in a height of 600 it starts at 180. The
            // minimum height set in the constructor is the same 240, which keeps the start from
            // going negative.
            const QRect area(0, (height() - 240) / 2, width(), 240);
            if (status == NetworkImageCache::Status::failed) {
                painter.fillRect(area, QColor(0x42, 0x42, 0x42));
                Icons::paint(
                    painter, QRectF(area), MaterialIcon::brokenImage, QColor(0xBDBDBD), 48);
            } else {
                Icons::paint(
                    painter, QRectF(area), MaterialIcon::image, QColor(255, 255, 255, 160), 40);
            }
            return;
        }
        // The largest size that fits with the proportions kept, then enlarged by the zoom. It is
        // worked out anew at each paint, so a resized widget refits the photo.
        QSizeF fit = QSizeF(pix.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        fit *= m_zoom;
        // Centres the picture and then shifts it by the pan. In an 800x600 widget a square photo
        // fits at 600x600 and starts at (100, 0); at zoom 2 it is 1200x1200 and starts at (-200,
        // -300), so the zoom grows from the middle.
        const QRectF target(QPointF((width() - fit.width()) / 2 + m_offset.x(),
                                    (height() - fit.height()) / 2 + m_offset.y()),
                            fit);
        QPainterPath rounded;
        rounded.addRoundedRect(target, 12, 12);
        painter.setClipPath(rounded);
        painter.drawPixmap(target, pix, QRectF(pix.rect()));
    }
    void wheelEvent(QWheelEvent *event) override
    {
        const double step = event->angleDelta().y() > 0 ? 1.15 : 1 / 1.15;
        // Steps multiply, so each notch feels equally strong: from 1.0 the eleventh step in gives
        // about 4.65 and the twelfth is cut to 5.0.
        m_zoom = std::clamp(m_zoom * step, 1.0, 5.0);
        // The clamp returns exactly 1.0 when a step would go below it, which is why a plain
        // comparison works here. Back at the fitted size the pan is dropped, so the photo is
        // centred again.
        if (m_zoom == 1.0)
            m_offset = {};
        update();
    }
    void mousePressEvent(QMouseEvent *event) override { m_drag = event->position(); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // At the fitted size dragging does nothing. Above it, each move adds just the distance
        // since the last one and then moves the anchor: going from (100, 100) to (110, 95) adds
        // (10, -5). Without the new anchor the same distance would be added repeatedly.
        if (m_zoom > 1.0 && (event->buttons() & Qt::LeftButton)) {
            m_offset += event->position() - m_drag;
            m_drag = event->position();
            update();
        }
    }

private:
    static constexpr int kGenislik = 1600;
    QString m_url;
    double m_zoom = 1.0;
    QPointF m_offset;
    QPointF m_drag;
};
} // namespace

// ---- parents ----

VeliSecici::VeliSecici(std::shared_ptr<KurumKullaniciController> c,
                       QList<qint64> ids,
                       QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
    , m_ids(std::move(ids))
{
    setObjectName(QStringLiteral("veliSecici"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *baslik = new QHBoxLayout;
    auto *ikon = new QLabel;
    ikon->setPixmap(Icons::pixmap(MaterialIcon::familyRestroom, 18, AppTheme::textBody()));
    baslik->addWidget(ikon);
    auto *yazi = new QLabel(QStringLiteral("Veliler (çoklu seçilebilir)"));
    yazi->setStyleSheet(QStringLiteral("font-weight: 600;"));
    baslik->addWidget(yazi, 1);
    QToolButton *liste
        = metinButonu(MaterialIcon::list, QStringLiteral("Listeden seç"), "veliListe");
    connect(liste, &QToolButton::clicked, this, &VeliSecici::listeyiAc);
    QToolButton *yeni = metinButonu(MaterialIcon::personAdd, QStringLiteral("Yeni"), "veliYeni");
    connect(yeni, &QToolButton::clicked, this, [this] { hizliEkle(); });
    baslik->addWidget(liste);
    baslik->addWidget(yeni);
    column->addLayout(baslik);
    // The chips sit in a widget of their own so that yenile() can hide the whole row at once.
    m_ciplerKutu = new QWidget;
    m_cipler = new FlowLayout(m_ciplerKutu, 6);
    m_cipler->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_ciplerKutu);
    m_bos = new WrapLabel(
        QStringLiteral("Henüz veli atanmadı. Listeden seçin veya hızlıca yeni veli ekleyin."));
    m_bos->setObjectName(QStringLiteral("veliYok"));
    m_bos->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::textGray())));
    column->addWidget(m_bos);
    // The ids can be known before the parents' names are, so the chips are rebuilt whenever the
    // list changes. The call after it draws the present state, and needs the chip layout and the
    // empty text to exist already.
    m_c->veliSecenekleri.subscribe(this, [this] { yenile(); });
    yenile();
}

void VeliSecici::ekle(qint64 id)
{
    // Each id is held once; choosing it again changes nothing and sends no signal.
    if (m_ids.contains(id))
        return;
    // The id is stored before the redraw and the signal, so a listener that asks secili() or ids()
    // sees the new state.
    m_ids.append(id);
    yenile();
    Q_EMIT degisti();
}

void VeliSecici::cikar(qint64 id)
{
    // Removing an id that is not chosen is silent too, as the count of removed entries is then 0.
    if (m_ids.removeAll(id) == 0)
        return;
    yenile();
    Q_EMIT degisti();
}

// Rebuilds the chips from scratch out of m_ids and the parents' list. It sends no signal; that is
// left to ekle() and cikar().
void VeliSecici::yenile()
{
    // takeAt() hands the layout item over to the caller, and deleting the item does not delete its
    // widget, so both are deleted here.
    while (QLayoutItem *item = m_cipler->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Chips in the order of the parents' list; chosen ids it lacks stay chosen.
    bool ilk = true;
    // The list's order decides who is primary, not the order of choosing: with ids {7, 3} and a
    // list of 3, 5, 7, parent 3 comes first and gets the star.
    for (const Json &row : m_c->veliSecenekleri()) {
        const qint64 id = ModelJson::integer(row, "id");
        if (!m_ids.contains(id))
            continue;
        QString ad = json::stringAt(row, "ad_soyad");
        ad = ad.isEmpty() ? QStringLiteral("-") : ad;
        auto *cip = new QWidget;
        cip->setObjectName(QStringLiteral("veliCip_%1").arg(id));
        // Makes the plain QWidget draw the background given in its style sheet.
        cip->setAttribute(Qt::WA_StyledBackground);
        const QColor fill = ilk ? QColor(0x673AB7) : AppTheme::textGray();
        // The rule names this chip's object, so the fill and the rounding do not spread to the
        // labels and the button inside it.
        cip->setStyleSheet(QStringLiteral("#veliCip_%1 { background: %2; border-radius: 14px; }")
                               .arg(id)
                               .arg(AppTheme::css(withOpacity(fill, 0.12))));
        auto *row2 = new QHBoxLayout(cip);
        row2->setContentsMargins(10, 3, 4, 3);
        row2->setSpacing(4);
        auto *ik = new QLabel;
        ik->setPixmap(ilk ? Icons::pixmap(Fa::star, 13, QColor(0xFFC107))
                          : Icons::pixmap(MaterialIcon::person, 14, AppTheme::textGray()));
        row2->addWidget(ik);
        auto *text = new QLabel(ilk ? ad + QStringLiteral(" (Birincil)") : ad);
        row2->addWidget(text);
        auto *x = new QToolButton;
        x->setObjectName(QStringLiteral("veliCikar"));
        x->setIcon(Icons::icon(MaterialIcon::close, AppTheme::textGray()));
        x->setIconSize(QSize(12, 12));
        x->setAutoRaise(true);
        x->setToolTip(QStringLiteral("Kaldır"));
        connect(x, &QToolButton::clicked, this, [this, id] { cikar(id); });
        row2->addWidget(x);
        m_cipler->addWidget(cip);
        ilk = false;
    }
    // Still true here means that no chip was made. That covers an empty choice, and also chosen
    // ids that the parents' list does not hold at the moment.
    m_ciplerKutu->setVisible(!ilk);
    m_bos->setVisible(ilk);
}

void VeliSecici::listeyiAc()
{
    // The sheet hangs on the top-level window, not on this picker, so the lambdas below must not
    // count on the picker still being there.
    auto *sheet = new OgrenciSheet(window(), 0.8);
    sheet->setObjectName(QStringLiteral("veliSecListesi"));
    QVBoxLayout *g = sheet->govde();
    auto *baslik = new QHBoxLayout;
    auto *t = new QLabel(QStringLiteral("Veli Seç"));
    t->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700;"));
    baslik->addWidget(t, 1);
    auto *ekle = new QToolButton;
    ekle->setObjectName(QStringLiteral("veliSecYeni"));
    ekle->setIcon(Icons::icon(MaterialIcon::personAdd, kYesil));
    ekle->setIconSize(QSize(22, 22));
    ekle->setAutoRaise(true);
    ekle->setToolTip(QStringLiteral("Yeni veli ekle"));
    baslik->addWidget(ekle);
    g->addLayout(baslik);
    auto *ara = new QLineEdit;
    ara->setObjectName(QStringLiteral("veliAra"));
    ara->setPlaceholderText(QStringLiteral("Ad, telefon, e-posta..."));
    ara->addAction(Icons::icon(MaterialIcon::search, AppTheme::textGray()),
                   QLineEdit::LeadingPosition);
    ara->setMinimumHeight(36);
    g->addWidget(ara);
    // Model and filter are children of the sheet and go with it; the next opening builds new ones.
    auto *model = new VeliSecimModel(this, sheet);
    auto *filtre = new VeliAramaFiltresi(sheet);
    filtre->setSourceModel(model);
    auto *liste = new QListView;
    liste->setObjectName(QStringLiteral("veliListesi"));
    liste->setModel(filtre);
    liste->setUniformItemSizes(true);
    liste->setSpacing(3);
    liste->setFrameShape(QFrame::NoFrame);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    liste->setAccessibleName(QStringLiteral("Veliler"));
    g->addWidget(liste, 1);
    auto *yok = new QLabel(QStringLiteral("Veli bulunamadı"));
    yok->setObjectName(QStringLiteral("veliBulunamadi"));
    yok->setAlignment(Qt::AlignCenter);
    yok->setStyleSheet(
        QStringLiteral("color: %1; padding: 16px;").arg(AppTheme::css(AppTheme::textGray())));
    g->addWidget(yok);
    auto *tamam = new QPushButton(QStringLiteral("Tamam"));
    tamam->setObjectName(QStringLiteral("veliSecTamam"));
    tamam->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; "
                       "border-radius: 12px; min-height: 40px; font-weight: 700; }")
            .arg(AppTheme::css(kYesil)));
    sheet->panel()->layout()->addWidget(tamam);
    QPointer<VeliSecici> self(this);
    // The query filters the lines; the parents' list refills them.
    const auto bosMu = [filtre, liste, yok] {
        // Counts the lines left after filtering, so the "not found" text stands for an empty
        // parents' list as well as for a query without a match.
        const bool bos = filtre->rowCount() == 0;
        liste->setVisible(!bos);
        yok->setVisible(bos);
    };
    const auto doldur = [self, model, bosMu] {
        if (!self)
            return;
        model->setRows(self->m_c->veliSecenekleri());
        bosMu();
    };
    connect(ara, &QLineEdit::textChanged, sheet, [filtre, bosMu](const QString &q) {
        filtre->setSorgu(q);
        bosMu();
    });
    // With the model as context, the connection ends when the sheet takes the model with it.
    connect(this, &VeliSecici::degisti, model, [model] { model->secimDegisti(); });
    m_c->veliSecenekleri.subscribe(sheet, doldur);
    // Fills the list with the parents known now; the subscription refills it when they change.
    doldur();
    // The button has nothing to apply, because every tick has already reached the picker; it just
    // closes the sheet.
    connect(tamam, &QPushButton::clicked, sheet, &OgrenciSheet::close);
    connect(ekle, &QToolButton::clicked, sheet, [self, sheet] {
        // The sheet closes first, so the quick add opens over the form and not over the list.
        sheet->close();
        if (self)
            self->hizliEkle();
    });
    sheet->ac();
    ara->setFocus();
}

// The returned dialog is already open and deletes itself on closing, so a caller should not keep
// the pointer past that.
OgrenciIslemDialog *VeliSecici::hizliEkle()
{
    auto *d = new OgrenciIslemDialog(
        QStringLiteral("Hızlı Veli Ekle"), QStringLiteral("Ekle ve Seç"), this);
    d->setObjectName(QStringLiteral("hizliVeliDialog"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    QLineEdit *ad = OgrenciDialoglari::alan(d->govde(), QStringLiteral("Ad Soyad *"));
    ad->setObjectName(QStringLiteral("veliAd"));
    QLineEdit *tel = OgrenciDialoglari::alan(d->govde(), QStringLiteral("Telefon (5XX XXX XX XX)"));
    tel->setObjectName(QStringLiteral("veliTelefon"));
    tel->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    tel->setValidator(TelefonKurali::dogrulayici(tel));
    QLineEdit *mail = OgrenciDialoglari::alan(d->govde(), QStringLiteral("E-posta"));
    mail->setObjectName(QStringLiteral("veliEmail"));
    mail->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    QLineEdit *sifre = OgrenciDialoglari::alan(d->govde(), QStringLiteral("Şifre *"));
    sifre->setObjectName(QStringLiteral("veliSifre"));
    sifre->setEchoMode(QLineEdit::Password);
    sifre->setText(OgrenciFormSecicileri::hizliVeliSifresi.value());
    for (QLineEdit *e : {ad, tel, mail, sifre})
        connect(e, &QLineEdit::returnPressed, d, &OgrenciIslemDialog::gonder);
    // Blank input becomes nullopt, so an e-mail or phone left empty is passed on as absent and not
    // as an empty string.
    const auto dolu = [](QLineEdit *e) {
        const QString t = e->text().trimmed();
        return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
    };
    QPointer<VeliSecici> self(this);
    auto c = m_c;
    // Takes two functions: the first returns the text of a problem or nullopt, the second does the
    // work and returns whether it succeeded. The checks run in the order name, password, phone,
    // and the first problem found is the one reported.
    d->setIslem(
        [ad, sifre, tel]() -> std::optional<QString> {
            if (ad->text().trimmed().isEmpty())
                return QStringLiteral("Ad soyad zorunlu");
            // Counts the trimmed text, the same form that is sent below: " abc " has 3 characters
            // and is refused, "abcd" passes.
            if (sifre->text().trimmed().size() < 4)
                return QStringLiteral("Şifre en az 4 karakter");
            return TelefonKurali::sorun(tel->text());
        },
        [c, self, ad, tel, mail, sifre, dolu]() -> QCoro::Task<bool> {
            // The fields are read into locals before the wait; once the service has answered, no
            // edit field is touched any more.
            QString adSoyad = ad->text().trimmed();
            std::optional<QString> email = dolu(mail);
            QString parola = sifre->text().trimmed();
            std::optional<QString> telefon = dolu(tel);
            const std::optional<Json> row = co_await c->hizliVeliEkle(
                std::move(adSoyad), std::move(email), std::move(parola), std::move(telefon));
            // The picker may have gone during the wait. If it is there, the new id is chosen at
            // once, and its chip appears as soon as the parents' list holds that parent.
            if (row && self)
                self->ekle(ModelJson::integer(*row, "id"));
            co_return row.has_value();
        });
    d->open();
    ad->setFocus();
    return d;
}

// ---- photo ----

FotoSecici::FotoSecici(std::shared_ptr<KurumKullaniciController> c,
                       std::optional<qint64> ogrenciId,
                       const QString &fotoUrl,
                       std::function<QString()> ad,
                       QWidget *parent)
    : QWidget(parent)
    , m_c(std::move(c))
    , m_id(ogrenciId)
    , m_url(fotoUrl)
    , m_ad(std::move(ad))
{
    setObjectName(QStringLiteral("fotoSecici"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *yer = new QWidget;
    // The avatar and the two buttons are placed by hand inside this fixed box. The width is the 96
    // pixel circle with 8 on both sides; the camera at (78, 68) with its 30 pixels ends at (108,
    // 98), just inside 112x100. A new diameter needs new positions.
    yer->setFixedSize(112, 100);
    AvatarCircle::Style style;
    style.diameter = 96;
    style.fill = withOpacity(kYesil, 0.15);
    style.icon = kYesil;
    style.glyph = MaterialIcon::person;
    m_avatar = new AvatarCircle(m_url, style, yer);
    m_avatar->setObjectName(QStringLiteral("fotoAvatar"));
    m_avatar->move(8, 0);
    // Taps on the avatar are caught in eventFilter(), which opens the preview.
    m_avatar->installEventFilter(this);
    m_kamera = yuvarlakButon(Fa::camera, kYesil, "fotoKamera");
    m_kamera->setParent(yer);
    m_kamera->move(78, 68);
    m_sil = yuvarlakButon(Fa::trashCan, KurumUi::brick(), "fotoSil");
    m_sil->setParent(yer);
    m_sil->move(4, 68);
    column->addWidget(yer, 0, Qt::AlignHCenter);
    m_not = new QLabel;
    m_not->setObjectName(QStringLiteral("fotoNotu"));
    m_not->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(AppTheme::css(AppTheme::textGray())));
    column->addWidget(m_not, 0, Qt::AlignHCenter);

    connect(m_kamera, &QToolButton::clicked, this, [this] {
        // The upload needs a student id. While adding there is none, so the button stays enabled
        // and explains itself instead.
        if (!m_id) {
            UserNotifier::Snackbar s;
            s.title = QStringLiteral("Bilgi");
            s.message = QStringLiteral("Önce öğrenciyi kaydedin, sonra fotoğraf yükleyebilirsiniz");
            s.background = QColor(0x2196F3);
            UserNotifier::show(s);
            return;
        }
        FotoKaynagi::sor(m_kamera, [this](ProfilFotografi::Kaynak kaynak) { Guarded::start(secVeYukle(kaynak)); });
    });
    connect(m_sil, &QToolButton::clicked, this, &FotoSecici::kaldirSor);
    yenile();
}

// Brings the avatar, its cursor, the remove button and the note in line with m_id and m_url. Call
// it after every change of m_url. A missing id wins over the photo: the note then says to save
// first, whatever the URL.
void FotoSecici::yenile()
{
    const bool foto = !m_url.isEmpty();
    m_avatar->setPhotoUrl(m_url);
    m_avatar->setCursor(foto ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_sil->setVisible(m_id && foto);
    m_not->setText(!m_id  ? QStringLiteral("Önce kaydet, sonra foto ekle")
                   : foto ? QStringLiteral("Fotoğrafa dokun: önizle • Kamera: değiştir")
                          : QStringLiteral("Profil fotoğrafı ekle"));
}

QCoro::Task<> FotoSecici::secVeYukle(ProfilFotografi::Kaynak kaynak)
{
    QPointer<FotoSecici> self(this);
    // The checks of every profile photo: readable, size-limited, an image.
    const std::optional<QString> path = co_await ProfilFotografi::sec(kaynak);
    if (!path)
        co_return;
    // Stays in scope across the upload below, so its destructor runs only after yukle() is through
    // with the path.
    const ProfilFotografi::GeciciFoto cekilen(*path);
    // The form may have been closed while the picture was being chosen; then nothing is uploaded.
    if (self)
        co_await self->yukle(*path);
}

// Prepares the picture, uploads it and shows the result. mesgul(true) and the disabled camera
// button come before the first wait, and both are undone on success and on failure as long as the
// widget exists; a new early return after that point has to undo them too.
QCoro::Task<> FotoSecici::yukle(QString path)
{
    if (!m_id)
        co_return;
    QPointer<FotoSecici> self(this);
    // The local copy keeps the controller alive through the waits, even if this widget and its own
    // pointer go meanwhile.
    auto c = m_c;
    const qint64 id = *m_id;
    Q_EMIT mesgul(true);
    m_kamera->setEnabled(false);
    const std::optional<FotoHazirlama::Hazir> hazir = co_await FotoHazirlama::hazirla(path);
    // The check is repeated after each wait, since the widget can vanish in either one; from there
    // on no member may be touched.
    if (!self)
        co_return;
    if (!hazir) {
        m_kamera->setEnabled(true);
        Q_EMIT mesgul(false);
        OgrenciDialoglari::hataGoster(QStringLiteral("Fotoğraf okunamadı"));
        co_return;
    }
    // The shrunk copy stays until the upload has read it, then goes.
    const std::optional<QString> url = co_await c->ogrenciFotoYukleVeAl(id, hazir->yol);
    if (!self)
        co_return;
    m_kamera->setEnabled(true);
    Q_EMIT mesgul(false);
    // Without a URL the upload failed, and the old photo stays on show.
    if (url) {
        m_url = *url;
        yenile();
    }
}

void FotoSecici::kaldirSor()
{
    // kaldir() reads the id without a check of its own, so this guard has to stay in front of it.
    if (!m_id)
        return;
    auto *d = new ConfirmDialog(
        QStringLiteral("Fotoğrafı Kaldır"),
        QStringLiteral("Profil fotoğrafını kaldırmak istediğinize emin misiniz?"),
        QStringLiteral("Kaldır"),
        this,
        QStringLiteral("İptal"),
        KurumUi::brick());
    d->setObjectName(QStringLiteral("fotoSilOnay"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once; the removal starts from this signal, when the user has confirmed.
    connect(d, &QDialog::accepted, this, [this] { Guarded::start(kaldir()); });
    d->open();
}

QCoro::Task<> FotoSecici::kaldir()
{
    QPointer<FotoSecici> self(this);
    auto c = m_c;
    const qint64 id = *m_id;
    Q_EMIT mesgul(true);
    m_sil->setEnabled(false);
    // The update carries the photo field alone, so the student's other fields are not part of the
    // request.
    Json degisiklik = Json::object();
    degisiklik["foto_url"] = std::string();
    const bool ok = co_await c->ogrenciGuncelle(id, std::move(degisiklik));
    // If the widget is gone, the button, the signal and the URL are all left alone; the request
    // itself has already been answered.
    if (!self)
        co_return;
    m_sil->setEnabled(true);
    Q_EMIT mesgul(false);
    // The photo goes only once the service has let it go.
    if (ok) {
        m_url.clear();
        yenile();
    }
}

bool FotoSecici::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts to the release of the mouse on the avatar, and only with a photo to show; returning
    // true keeps the event from the avatar. Other events take the normal way.
    if (watched == m_avatar && event->type() == QEvent::MouseButtonRelease && !m_url.isEmpty()) {
        // The name is asked for at the moment of the tap, so the caption follows what the function
        // returns then, not what it was when the form opened. A blank name gives the general
        // caption.
        const QString ad = m_ad ? m_ad().trimmed() : QString();
        OgrenciDialoglari::fotoOnizleme(
            this, m_url, ad.isEmpty() ? QStringLiteral("Profil Fotoğrafı") : ad);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

namespace OgrenciDialoglari {

void fotoOnizleme(QWidget *parent, const QString &url, const QString &caption)
{
    auto *d = new QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog);
    d->setObjectName(QStringLiteral("fotoOnizleme"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    // Lets the half-transparent black of the style sheet show the window behind; without it the
    // dialog would have an opaque ground.
    d->setAttribute(Qt::WA_TranslucentBackground);
    d->setStyleSheet(QStringLiteral("#fotoOnizleme { background: rgba(0,0,0,200); }"));
    auto *column = new QVBoxLayout(d);
    column->setContentsMargins(16, 16, 16, 16);
    auto *alan = new FotoAlani(url);
    alan->setObjectName(QStringLiteral("fotoAlani"));
    column->addWidget(alan, 1);
    // The close button and the caption are children of the dialog outside its layout, so they
    // float over the photo and have to be placed by hand.
    auto *kapat = new QToolButton(d);
    kapat->setObjectName(QStringLiteral("fotoKapat"));
    kapat->setIcon(Icons::icon(MaterialIcon::close, Qt::white));
    kapat->setFixedSize(36, 36);
    kapat->setStyleSheet(
        QStringLiteral("QToolButton { background: rgba(0,0,0,140); border-radius: 18px; }"));
    QObject::connect(kapat, &QToolButton::clicked, d, &QDialog::accept);
    auto *yazi = new QLabel(caption, d);
    yazi->setObjectName(QStringLiteral("fotoYazisi"));
    yazi->setStyleSheet(
        QStringLiteral("background: rgba(0,0,0,140); color: white; "
                       "font-weight: 600; border-radius: 12px; padding: 4px 12px;"));
    // The dialog covers the parent's whole window, moved to that window's corner on the screen.
    // Without a parent it takes 800x600 and is not moved.
    QWidget *window = parent ? parent->window() : nullptr;
    const QSize size = window ? window->size() : QSize(800, 600);
    d->resize(size);
    if (window)
        d->move(window->mapToGlobal(QPoint(0, 0)));
    // Corners that follow the dialog's size.
    const auto place = [d, kapat, yazi] {
        // The 24 pixels are the layout margin of 16 plus 8 inside the photo. At 800x600 the 36
        // pixel button lands at (740, 24), and a caption 28 high at (24, 548).
        kapat->move(d->width() - 16 - kapat->width() - 8, 24);
        // The caption is sized first, because its height decides how far up it has to start.
        yazi->adjustSize();
        yazi->move(24, d->height() - 24 - yazi->height());
        kapat->raise();
        yazi->raise();
    };
    place();
    d->open();
    // Placed a second time from the event loop, because opening can still change the dialog's size
    // and the caption's font. With the dialog as context, the call is dropped if it has been
    // destroyed by then.
    QMetaObject::invokeMethod(d, place, Qt::QueuedConnection);
}

} // namespace OgrenciDialoglari
