// The lower blocks of the profile editor: about and education with the
// university, extra data and languages, documents and expertise areas.
#include "danisman_profil_duzenle_view.h"

#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "modules/ortak/views/danisman/danisman_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "profil_duzenle_parcalari.h"
#include "profil_ui.h"
#include "sayfalar/shared/views/universite_secici_widget.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "widgets/flow_layout.h"
#include "widgets/overlay/confirm_dialog.h"
#include "widgets/progress_spinner.h"
#include "widgets/rx_box.h"
#include "widgets/shell/tap_target.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace DuzenleUi;

namespace {
// Every colour placed into a style sheet in this block goes through here, so the text form of a
// QColor is settled in one place by AppTheme::css.
QString kartCss(const QColor &c)
{
    return AppTheme::css(c);
}

// A tappable row showing the chosen university, or a hint when there is none. It has no setter for
// the name: hakkindaCard builds a new row when the value changes. Only the shortening of the text
// is redone during its life, in resizeEvent.
class UniversiteSatiri : public TapTarget
{
public:
    // An empty text means that nothing is chosen yet. The action has to be callable, because onTap
    // runs it without testing it, and an empty std::function would throw there.
    UniversiteSatiri(const QString &text, std::function<void()> action, QWidget *parent)
        : TapTarget(parent)
        , m_action(std::move(action))
    {
        setObjectName(QStringLiteral("universiteSatiri"));
        setAccessibleName(QStringLiteral("Mezun Olduğunuz Üniversite"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // A plain QWidget subclass does not paint the background and border of a style sheet
        // without this attribute. The sheet selects by object name, so the border stays on the row
        // and is not inherited by the labels inside it; renaming the object means changing the
        // selector too.
        setAttribute(Qt::WA_StyledBackground);
        const AppColors &colors = AppTheme::colors();
        setStyleSheet(QStringLiteral("#universiteSatiri { background: %1; border: 1px solid %2; "
                                     "border-radius: 10px; }")
                          .arg(kartCss(colors.inputFill), kartCss(colors.inputBorder)));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(10);
        auto *icon = new QLabel(this);
        icon->setPixmap(
            Icons::pixmap(Fa::buildingColumns, 16, DanismanUi::blue(), devicePixelRatioF()));
        row->addWidget(icon);
        const bool empty = text.isEmpty();
        m_text = DanismanPage::text(empty ? QStringLiteral("Üniversite seçin") : text,
                                    14,
                                    empty ? 400 : 600,
                                    empty ? colors.textHint : colors.textPrimary,
                                    this);
        m_text->setObjectName(QStringLiteral("universiteMetni"));
        m_text->setWordWrap(true);
        // Room for two lines plus 2 pixels: a line spacing of 17 gives 17 * 2 + 2 = 36. The limit
        // in resizeEvent uses the same two lines, so the two have to change together.
        m_text->setMaximumHeight(m_text->fontMetrics().lineSpacing() * 2 + 2);
        // The hint is stored as well when the text is empty. resizeEvent rewrites the label from
        // m_full, so leaving it empty would wipe the hint at the first resize.
        m_full = empty ? m_text->text() : text;
        row->addWidget(m_text, 1);
        auto *chevron = new QLabel(this);
        chevron->setPixmap(
            Icons::pixmap(Fa::chevronDown, 12, colors.textMuted, devicePixelRatioF()));
        row->addWidget(chevron);
    }

protected:
    void onTap() override { m_action(); }
    void resizeEvent(QResizeEvent *event) override
    {
        TapTarget::resizeEvent(event);
        // At most two lines, the second ending in an ellipsis.
        const QFontMetrics fm = m_text->fontMetrics();
        // The floor of 40 keeps the measurement meaningful while the label is still very narrow or
        // has no width; wrapping into 0 pixels would make nearly the whole name look too tall and
        // cut it away.
        const int w = std::max(40, m_text->width());
        // Starts from the full name and not from what the label shows, so a row that becomes wider
        // gets back the letters an earlier, narrower size had cut.
        QString shown = m_full;
        if (fm.boundingRect(QRect(0, 0, w, 10000), Qt::TextWordWrap, shown).height()
            > fm.lineSpacing() * 2) {
            // Drops one character at a time until the rest fits. The ellipsis is part of each
            // measurement, so adding it afterwards cannot push the text onto a third line. With a
            // line spacing of 17 the limit is 34: a name wrapped to three lines, about 51 high, is
            // cut until it measures 34 or less. The size test ends the loop at one character even
            // if that still does not fit.
            while (
                shown.size() > 1
                && fm.boundingRect(QRect(0, 0, w, 10000), Qt::TextWordWrap, shown + QChar(0x2026))
                           .height()
                       > fm.lineSpacing() * 2)
                shown.chop(1);
            // Trimming first avoids a gap before the ellipsis when the cut falls just after a
            // word.
            shown = shown.trimmed() + QChar(0x2026);
        }
        m_text->setText(shown);
    }

private:
    std::function<void()> m_action;
    QLabel *m_text = nullptr;
    // The unshortened name or hint, the source for each new cut; the label itself may hold a
    // shortened copy.
    QString m_full;
};

// The certificate picture once it arrives, or the reason it is missing.
class SertifikaGorseli : public QLabel
{
public:
    // The state returned by the request is drawn at once, which covers a picture the cache already
    // has. Later results come through the finished signal.
    SertifikaGorseli(const QString &url, QWidget *parent)
        : QLabel(parent)
        , m_url(url)
    {
        setObjectName(QStringLiteral("sertifikaGorseli"));
        setAlignment(Qt::AlignCenter);
        setMinimumSize(260, 120);
        auto &cache = NetworkPixmaps::instance();
        // Connected before the request is made, so a result reported during the request is not
        // missed. The cache is shared and announces other addresses too, hence the comparison with
        // m_url. With this label as the context object the connection ends when the dialog deletes
        // it.
        connect(&cache, &NetworkPixmaps::finished, this, [this](const QString &done) {
            if (done == m_url)
                show(NetworkPixmaps::instance().state(m_url));
        });
        show(cache.request(m_url, 1200));
    }
    bool failed() const { return m_failed; }

private:
    // Draws the label for one state of the picture. The name hides QWidget::show() inside this
    // class, so a call without arguments on a SertifikaGorseli does not compile; the base function
    // is reached through a QWidget pointer.
    void show(NetworkPixmaps::State state)
    {
        const AppColors &colors = AppTheme::colors();
        if (state == NetworkPixmaps::State::loaded) {
            const QPixmap source = NetworkPixmaps::instance().pixmap(m_url);
            // Fits the picture into 460 x 300 with its proportions kept: 1200 x 600 becomes 460 x
            // 230, and 600 x 1200 becomes 150 x 300. A smaller picture is enlarged by the same
            // rule, so 230 x 100 becomes 460 x 200.
            const QPixmap scaled
                = source.scaled(460, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPixmap rounded(scaled.size());
            // A new QPixmap has undefined content. Without the transparent fill the corners
            // outside the clip path would show whatever the memory held.
            rounded.fill(Qt::transparent);
            QPainter p(&rounded);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(QRectF(rounded.rect()), 12, 12);
            p.setClipPath(path);
            p.drawPixmap(0, 0, scaled);
            // Painting has to be finished before the pixmap is handed to the label, since the copy
            // would otherwise be taken while a painter is still active on it.
            p.end();
            setPixmap(rounded);
        } else if (state == NetworkPixmaps::State::failed) {
            m_failed = true;
            setText(QStringLiteral("Görsel yüklenemedi"));
            setPixmap({});
            // A QLabel shows either a text or a pixmap, not both. The icon and the message are
            // therefore two child labels in a layout, and the label's own content is left empty.
            auto *column = new QVBoxLayout(this);
            auto *icon = new QLabel(this);
            icon->setPixmap(Icons::pixmap(Fa::image, 40, colors.textMuted, devicePixelRatioF()));
            column->addWidget(icon, 0, Qt::AlignCenter);
            auto *text = DanismanPage::text(
                QStringLiteral("Görsel yüklenemedi"), 14, 600, colors.textMuted, this);
            text->setObjectName(QStringLiteral("gorselYuklenemedi"));
            column->addWidget(text, 0, Qt::AlignCenter);
            setText({});
        } else {
            auto *spin = new ProgressSpinner(28, DanismanUi::blue(), this);
            spin->move(width() / 2 - 14, height() / 2 - 14);
        }
    }

    QString m_url;
    bool m_failed = false;
};
} // namespace

// The text fields are bound to the controller's own field objects, while the university is an
// observable value and needs an RxBox to follow it. The closures keep the raw controller pointer,
// so the controller has to live as long as the card; the view's shared pointer provides for that.
QWidget *DanismanProfilDuzenleView::hakkindaCard(QWidget *parent)
{
    QFrame *frame = card(parent, QStringLiteral("hakkindaKarti"));
    // The cast is unchecked: card() has to give its frame a QVBoxLayout. If it used another kind
    // of layout, this line and its twins in the other cards would be undefined behaviour.
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    DanismanProfileController *c = m_controller.get();
    column->addWidget(sectionTitle(Fa::bookOpen, QStringLiteral("Hakkında & Eğitim"), frame));
    column->addWidget(
        multiLineField(c->hakkindaController,
                       QStringLiteral("Hakkında"),
                       QStringLiteral("Kendinizi tanıtın, deneyimlerinizi paylaşın..."),
                       4,
                       QStringLiteral("hakkindaAlani"),
                       frame));
    column->addWidget(label(QStringLiteral("Mezun Olduğunuz Üniversite"), frame));
    auto *university = new RxBox(
        [this, c](QWidget *p) -> QWidget * {
            return new UniversiteSatiri(
                c->universiteController(), [this] { universiteSec(); }, p);
        },
        frame);
    // Ties the row to the value: when universiteSec stores a new name, the notifier makes the box
    // run its builder again, and that reads the new name.
    university->watch(c->universiteController.notifier());
    column->addWidget(university);
    column->addWidget(multiLineField(c->egitimBilgileriController,
                                     QStringLiteral("Eğitim Bilgileri"),
                                     QStringLiteral("Bölüm, yüksek lisans vb..."),
                                     3,
                                     QStringLiteral("egitimAlani"),
                                     frame));
    return frame;
}

// Only writes the controller's value and leaves the widgets alone; the row on the card follows
// through the box that watches universiteController.
void DanismanProfilDuzenleView::universiteSec()
{
    // The answer arrives later through a callback. A weak pointer keeps the open chooser from
    // prolonging the controller's life, and an answer that comes after the controller is gone is
    // dropped.
    const std::weak_ptr<DanismanProfileController> weak = m_controller;
    UniversiteSeciciWidget::goster(this,
                                   QStringLiteral("Mezun Olduğunuz Üniversite"),
                                   m_controller->universiteController(),
                                   [weak](const std::optional<Universite> &chosen) {
                                       const auto c = weak.lock();
                                       // An empty optional means no university was picked, and the
                                       // earlier name then stays as it was.
                                       if (chosen && c)
                                           c->universiteController = chosen->ad;
                                   });
}

QWidget *DanismanProfilDuzenleView::ekBilgilerCard(QWidget *parent)
{
    QFrame *frame = card(parent, QStringLiteral("ekBilgilerKarti"));
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    DanismanProfileController *c = m_controller.get();
    column->addWidget(sectionTitle(Fa::circleInfo, QStringLiteral("Ek Bilgiler"), frame));
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight);
    // Kept in a member so that other methods of the view can still reach this row once the card is
    // built, for instance to turn its direction.
    m_ekSatir = row;
    row->setSpacing(12);
    row->addWidget(formField(c->webSitesiController,
                             QStringLiteral("Web Sitesi"),
                             Fa::globe,
                             QStringLiteral("https://..."),
                             QStringLiteral("webSitesiAlani"),
                             frame));
    row->addWidget(formField(c->calismaSaatleriController,
                             QStringLiteral("Çalışma Saatleri"),
                             Fa::clock,
                             QStringLiteral("Örn: 09:00 - 18:00"),
                             QStringLiteral("calismaSaatleriAlani"),
                             frame));
    column->addLayout(row);
    column->addWidget(label(QStringLiteral("Konuşulan Diller"), frame));
    auto *languages = new RxBox(
        [c](QWidget *p) -> QWidget * {
            auto *box = new QWidget(p);
            box->setObjectName(QStringLiteral("dilSecimleri"));
            auto *flow = new FlowLayout(box, 8);
            flow->setContentsMargins(0, 0, 0, 0);
            const AppColors &colors = AppTheme::colors();
            // Each name is both the caption of a chip and the value looked up in diller and passed
            // to toggleDil. Changing a spelling here would leave entries stored under the old one
            // without a selected chip. A stored language outside these eleven gets no chip at all.
            for (const char *name : {"Türkçe",
                                     "İngilizce",
                                     "Almanca",
                                     "Fransızca",
                                     "Arapça",
                                     "Rusça",
                                     "İspanyolca",
                                     "Farsça",
                                     "Kürtçe",
                                     "Japonca",
                                     "Çince"}) {
                // The literals hold Turkish letters as UTF-8 bytes, so they have to be decoded as
                // such; a Latin-1 conversion would garble them and the lookup in diller would
                // fail.
                const QString dil = QString::fromUtf8(name);
                const bool on = c->diller->contains(dil);
                auto *chip = new QPushButton(dil, box);
                chip->setObjectName(QStringLiteral("dilCipi"));
                chip->setCheckable(true);
                chip->setChecked(on);
                chip->setCursor(Qt::PointingHandCursor);
                if (on)
                    chip->setIcon(Icons::icon(Fa::check, Qt::white));
                chip->setMinimumHeight(32);
                chip->setStyleSheet(
                    on ? QStringLiteral(
                             "QPushButton, QPushButton:checked { background: %1; color: white; "
                             "border: 1px solid %1; border-radius: 15px; padding: 6px 14px; "
                             "font-weight: 700; }")
                             .arg(kartCss(DanismanUi::blue()))
                       : QStringLiteral(
                             "QPushButton { background: %1; color: %2; border: 1px solid %3; "
                             "border-radius: 15px; padding: 6px 14px; font-weight: 600; }")
                             .arg(kartCss(colors.inputFill),
                                  kartCss(colors.textBody),
                                  kartCss(colors.inputBorder)));
                // The clicked signal comes from a press and not from setChecked, so setting the
                // initial state cannot toggle a language. The click changes diller, and the watch
                // below then builds the chips again from that list, with the check mark and
                // colours that match it.
                QObject::connect(
                    chip, &QPushButton::clicked, chip, [c, dil] { c->toggleDil(dil); });
                flow->addWidget(chip);
            }
            return box;
        },
        frame);
    languages->watch(c->diller.notifier());
    column->addWidget(languages);
    return frame;
}

// The model is read only while the card is being built. Whether a document counts as uploaded is
// thus fixed for the life of the card, and a new state needs a new card; only the button and the
// progress bar follow the controller.
QWidget *DanismanProfilDuzenleView::belgelerCard(const DanismanModel &u, QWidget *parent)
{
    QFrame *frame = card(parent, QStringLiteral("belgelerKarti"));
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    DanismanProfileController *c = m_controller.get();
    column->addWidget(sectionTitle(Fa::fileLinesRegular, QStringLiteral("Belgeler"), frame));
    column->addWidget(
        help(QStringLiteral("PDF veya resim formatında yükleyebilirsiniz (max 10MB)"), frame));
    struct Row
    {
        QString title;
        QString prompt;
        bool uploaded;
        // The key that links a row to its upload: it goes to pickAndUploadDocument and is compared
        // with uploadingType, so both sides have to use the same spelling.
        QString type;
    };
    const Row rows[] = {{QStringLiteral("Adli Sicil Kaydı"),
                         QStringLiteral("Adli sicil kaydı belgenizi yükleyin"),
                         !u.adliSicilKaydi.isEmpty(),
                         QStringLiteral("adli_sicil")},
                        {QStringLiteral("Mezuniyet Belgesi"),
                         QStringLiteral("Diploma veya mezuniyet belgenizi yükleyin"),
                         !u.mezuniyetBelgesi.isEmpty(),
                         QStringLiteral("mezuniyet_belgesi")}};
    for (const Row &r : rows) {
        const QColor done = DanismanUi::green();
        const AppColors &colors = AppTheme::colors();
        auto *item = new QFrame(frame);
        item->setObjectName(QStringLiteral("belgeItem"));
        // The items share one object name because the style sheet selects by it; this property is
        // what tells them apart.
        item->setProperty("tur", r.type);
        item->setStyleSheet(
            r.uploaded
                ? QStringLiteral(
                      "#belgeItem { background: %1; border: 1px solid %2; border-radius: 12px; }")
                      .arg(kartCss(withOpacity(done, 0.1)), kartCss(withOpacity(done, 0.4)))
                : QStringLiteral(
                      "#belgeItem { background: %1; border: 1px solid %2; border-radius: 12px; }")
                      .arg(kartCss(colors.surfaceLow), kartCss(colors.divider)));
        auto *v = new QVBoxLayout(item);
        v->setContentsMargins(14, 12, 14, 12);
        v->setSpacing(8);
        auto *line = new QHBoxLayout;
        line->setSpacing(12);
        auto *icon = new QLabel(item);
        icon->setPixmap(Icons::pixmap(r.uploaded ? Fa::circleCheck : Fa::fileLinesRegular,
                                      20,
                                      r.uploaded ? done : colors.textMuted,
                                      devicePixelRatioF()));
        line->addWidget(icon);
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(DanismanPage::text(r.title, 14, 700, colors.textPrimary, item));
        auto *state = DanismanPage::text(r.uploaded ? QStringLiteral("Yüklendi ✓") : r.prompt,
                                         12,
                                         r.uploaded ? 700 : 400,
                                         r.uploaded ? done : colors.textMuted,
                                         item);
        state->setObjectName(QStringLiteral("belgeDurumu"));
        state->setWordWrap(true);
        texts->addWidget(state);
        line->addLayout(texts, 1);
        // Copies for the closures below. They run long after this method has returned, when the
        // local rows array and the reference r no longer exist.
        const QString type = r.type;
        const bool uploaded = r.uploaded;
        auto *button = new RxBox(
            [c, type, uploaded](QWidget *p) -> QWidget * {
                // Both tests are needed: isUploading alone would put a spinner on each row. While
                // "adli_sicil" is being uploaded its row shows the spinner and the
                // "mezuniyet_belgesi" row keeps its button.
                if (c->isUploading() && c->uploadingType() == type) {
                    auto *spin = new ProgressSpinner(22, DanismanUi::blue(), p);
                    spin->setObjectName(QStringLiteral("belgeYukleniyor"));
                    return spin;
                }
                QPushButton *b
                    = uploaded
                          ? outlinedButton(QStringLiteral("Değiştir"), DanismanUi::green(), p)
                          : solidButton(QStringLiteral("Yükle"), Fa::upload, DanismanUi::blue(), p);
                b->setObjectName(QStringLiteral("belgeButonu"));
                b->setMinimumHeight(36);
                QObject::connect(
                    b, &QPushButton::clicked, b, [c, type] { c->pickAndUploadDocument(type); });
                return b;
            },
            item);
        // The builder reads two values, so the box watches both. A value read in a builder but not
        // watched would leave the button stale until something else changed.
        button->watch(c->isUploading.notifier())->watch(c->uploadingType.notifier());
        line->addWidget(button);
        v->addLayout(line);
        // Uses the same condition as the spinner, so the progress appears in the row whose
        // document is on its way.
        v->addWidget(uploadProgress(
            c,
            [c, type] { return c->isUploading() && c->uploadingType() == type; },
            QStringLiteral("belgeIlerleme"),
            item));
        column->addWidget(item);
    }
    return frame;
}

// Three parts follow the controller separately: the add button, the certificate progress and the
// list. Adding an area therefore swaps the button for a spinner without rebuilding the entries
// already shown.
QWidget *DanismanProfilDuzenleView::uzmanlikAlanlariCard(QWidget *parent)
{
    QFrame *frame = card(parent, QStringLiteral("uzmanlikKarti"));
    auto *column = static_cast<QVBoxLayout *>(frame->layout());
    DanismanProfileController *c = m_controller.get();
    auto *head = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(sectionTitle(Fa::certificate, QStringLiteral("Uzmanlık Alanları"), frame));
    texts->addWidget(
        help(QStringLiteral("Her uzmanlık için sertifika yükleyin, admin onayından sonra "
                            "profilinizde görünür."),
             frame));
    head->addLayout(texts, 1);
    auto *add = new RxBox(
        [c](QWidget *p) -> QWidget * {
            // While an area is being added the button does not exist, so a second add cannot be
            // started from here until the flag falls again.
            if (c->isAddingUzmanlik()) {
                auto *spin = new ProgressSpinner(22, DanismanUi::blue(), p);
                spin->setObjectName(QStringLiteral("uzmanlikEkleniyor"));
                return spin;
            }
            auto *b = new QToolButton(p);
            b->setObjectName(QStringLiteral("uzmanlikEkleButton"));
            b->setIcon(Icons::icon(Fa::plus, Qt::white));
            b->setToolTip(QStringLiteral("Uzmanlık Ekle"));
            b->setAccessibleName(QStringLiteral("Uzmanlık Ekle"));
            b->setCursor(Qt::PointingHandCursor);
            b->setFixedSize(38, 38);
            b->setStyleSheet(
                QStringLiteral("QToolButton { background: %1; border: none; border-radius: 19px; }")
                    .arg(kartCss(DanismanUi::blue())));
            QObject::connect(b, &QToolButton::clicked, b, [c] { c->showAddUzmanlikDialog(); });
            return b;
        },
        frame);
    add->watch(c->isAddingUzmanlik.notifier());
    head->addWidget(add, 0, Qt::AlignTop);
    column->addLayout(head);
    column->addWidget(uploadProgress(
        c, [c] { return c->isAddingUzmanlik(); }, QStringLiteral("sertifikaIlerleme"), frame));
    auto *list = new RxBox(
        [this, c](QWidget *p) -> QWidget * {
            // Tested before the list is looked at. In the other order an empty list that is still
            // loading would be announced as having no areas.
            if (c->isLoadingUzmanliklar()) {
                auto *spin = new ProgressSpinner(28, DanismanUi::blue(), p);
                spin->setObjectName(QStringLiteral("uzmanlikYukleniyor"));
                return spin;
            }
            auto *box = new QWidget(p);
            box->setObjectName(QStringLiteral("uzmanlikListesi"));
            auto *v = new QVBoxLayout(box);
            v->setContentsMargins(0, 0, 0, 0);
            v->setSpacing(10);
            if (c->uzmanliklar->isEmpty()) {
                const AppColors &colors = AppTheme::colors();
                auto *icon = new QLabel(box);
                icon->setPixmap(
                    Icons::pixmap(Fa::certificate, 36, colors.textHint, box->devicePixelRatioF()));
                v->addWidget(icon, 0, Qt::AlignHCenter);
                v->addWidget(DanismanPage::text(QStringLiteral("Henüz uzmanlık alanı eklenmedi"),
                                                14,
                                                700,
                                                colors.textBody,
                                                box),
                             0,
                             Qt::AlignHCenter);
                auto *hint = DanismanPage::text(
                    QStringLiteral("+ butonu ile uzmanlık ekleyin ve sertifikanızı yükleyin"),
                    12,
                    400,
                    colors.textMuted,
                    box);
                hint->setWordWrap(true);
                hint->setAlignment(Qt::AlignCenter);
                v->addWidget(hint);
                // Returns early with the hint as the only content; the loop below is for a list
                // with at least one entry.
                return box;
            }
            for (const DanismanUzmanlikModel &u : c->uzmanliklar())
                v->addWidget(uzmanlikItem(u, box));
            return box;
        },
        frame);
    // Loading and content change independently, so both are watched. A removed or added entry
    // shows up through uzmanliklar and needs no direct change to the widgets.
    list->watch(c->isLoadingUzmanliklar.notifier())->watch(c->uzmanliklar.notifier());
    column->addWidget(list);
    return frame;
}

// Builds one entry of the list. Colour, icon and status text all derive from the single value
// onay, so they cannot contradict each other; a new status has to be handled in the ProfilUi
// functions used here.
QWidget *DanismanProfilDuzenleView::uzmanlikItem(const DanismanUzmanlikModel &u, QWidget *parent)
{
    const ProfilUi::Onay onay = ProfilUi::onayOf(u.onayDurumu);
    const QColor color = ProfilUi::renk(onay);
    const AppColors &colors = AppTheme::colors();
    auto *item = new QFrame(parent);
    item->setObjectName(QStringLiteral("uzmanlikItem"));
    item->setProperty("ad", u.uzmanlikAdi);
    item->setStyleSheet(
        QStringLiteral(
            "#uzmanlikItem { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(kartCss(withOpacity(color, 0.08)), kartCss(withOpacity(color, 0.35))));
    auto *v = new QVBoxLayout(item);
    v->setContentsMargins(12, 10, 8, 10);
    v->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *square = new QLabel(item);
    square->setFixedSize(38, 38);
    square->setAlignment(Qt::AlignCenter);
    square->setPixmap(Icons::pixmap(ProfilUi::ikon(onay), 18, color, devicePixelRatioF()));
    square->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                              .arg(kartCss(withOpacity(color, 0.18))));
    row->addWidget(square);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = DanismanPage::text(u.uzmanlikAdi, 14, 700, colors.textPrimary, item);
    name->setWordWrap(true);
    texts->addWidget(name);
    // The pending colour is darkened on the light theme so the small text stands out from its pale
    // tint. darker(150) divides the brightness by 1.5, so a value of 240 becomes 160. The
    // condition covers both tests before the ?: applies: other states, and the dark theme, keep
    // the plain colour.
    const QColor ink
        = onay == ProfilUi::Onay::bekliyor && !AppTheme::isDark() ? color.darker(150) : color;
    auto *state = DanismanPage::text(ProfilUi::etiket(onay), 12, 700, ink, item);
    state->setObjectName(QStringLiteral("uzmanlikDurumu"));
    texts->addWidget(state);
    row->addLayout(texts, 1);
    // Without a certificate address there is no button, so sertifikaGoster is reached from here
    // only with a non-empty one.
    if (!u.sertifikaUrl.isEmpty()) {
        QToolButton *show = DanismanUi::iconButton(
            Fa::certificate, DanismanUi::blue(), QStringLiteral("Sertifikayı Görüntüle"), item);
        show->setObjectName(QStringLiteral("sertifikaButton"));
        // The model is captured by value. The reference u points into the controller's list, which
        // may have been replaced by the time of the click.
        connect(show, &QToolButton::clicked, this, [this, u] { sertifikaGoster(u); });
        row->addWidget(show);
    }
    QToolButton *remove
        = DanismanUi::iconButton(Fa::trashCan, DanismanUi::red(), QStringLiteral("Sil"), item);
    remove->setObjectName(QStringLiteral("uzmanlikSilButton"));
    connect(remove, &QToolButton::clicked, this, [this, u] { uzmanlikSilSor(u); });
    row->addWidget(remove);
    v->addLayout(row);
    // Both conditions count: a note on an entry that was not rejected stays hidden, and a
    // rejection without a note shows just its status.
    if (u.isReddedildi() && !u.onayNotu.isEmpty()) {
        auto *reason = new QHBoxLayout;
        reason->setSpacing(6);
        auto *icon = new QLabel(item);
        icon->setPixmap(Icons::pixmap(Fa::circleInfo, 12, DanismanUi::red(), devicePixelRatioF()));
        reason->addWidget(icon, 0, Qt::AlignTop);
        auto *text = DanismanPage::text(
            QStringLiteral("Red Nedeni: ") + u.onayNotu, 12, 500, DanismanUi::red(), item);
        text->setObjectName(QStringLiteral("redNedeni"));
        text->setWordWrap(true);
        reason->addWidget(text, 1);
        v->addLayout(reason);
    }
    return item;
}

// open() returns at once, so the dialog has to live on the heap; WA_DeleteOnClose frees it
// together with its children when it is closed. The parent is the window, so the dialog is modal
// to the whole window and outlives a rebuild of the list.
void DanismanProfilDuzenleView::sertifikaGoster(const DanismanUzmanlikModel &u)
{
    auto *dialog = new QDialog(window());
    dialog->setObjectName(QStringLiteral("sertifikaDialog"));
    dialog->setWindowTitle(u.uzmanlikAdi);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const AppColors &colors = AppTheme::colors();
    auto *column = new QVBoxLayout(dialog);
    column->setSpacing(14);
    column->addWidget(DanismanPage::text(u.uzmanlikAdi, 17, 800, colors.textPrimary, dialog));
    // The ending of the address decides. For "belge.pdf" only an icon and a caption are shown and
    // nothing is fetched; other addresses go to SertifikaGorseli, which loads them as a picture.
    if (u.sertifikaUrl.endsWith(QLatin1String(".pdf"))) {
        auto *icon = new QLabel(dialog);
        icon->setObjectName(QStringLiteral("pdfSertifika"));
        icon->setPixmap(Icons::pixmap(Fa::filePdf, 72, DanismanUi::red(), devicePixelRatioF()));
        column->addWidget(icon, 0, Qt::AlignCenter);
        column->addWidget(
            DanismanPage::text(QStringLiteral("PDF Sertifika"), 15, 700, colors.textBody, dialog),
            0,
            Qt::AlignCenter);
    } else {
        column->addWidget(new SertifikaGorseli(u.sertifikaUrl, dialog), 0, Qt::AlignCenter);
    }
    auto *buttons = new QDialogButtonBox(dialog);
    // The reject role makes the box emit rejected, which closes the dialog through reject() and so
    // triggers its deletion.
    buttons->addButton(QStringLiteral("Kapat"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    dialog->open();
}

// Asks first and deletes only on acceptance; closing or cancelling the dialog has no effect on the
// list. The method returns before the answer is given.
void DanismanProfilDuzenleView::uzmanlikSilSor(const DanismanUzmanlikModel &u)
{
    auto *dialog = new ConfirmDialog(
        QStringLiteral("Uzmanlık Sil"),
        u.uzmanlikAdi + QStringLiteral(" uzmanlığını silmek istediğinize emin misiniz?"),
        QStringLiteral("Sil"),
        window(),
        QStringLiteral("İptal"),
        DanismanUi::red());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const std::weak_ptr<DanismanProfileController> weak = m_controller;
    // Only the id is kept, since u may no longer exist when the answer comes and the id is what
    // deleteUzmanlik takes.
    const qint64 id = u.id;
    // The view is the context object, so the handler is dropped if the view goes away while the
    // question is open. The weak pointer covers the controller in the same way.
    connect(dialog, &QDialog::accepted, this, [weak, id] {
        if (const auto c = weak.lock())
            c->deleteUzmanlik(id);
    });
    dialog->open();
}
