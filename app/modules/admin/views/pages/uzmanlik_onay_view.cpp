#include "uzmanlik_onay_view.h"

#include "admin_karar.h"

#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"
#include "widgets/decorated_box.h"
#include "widgets/layout_items.h"
#include "widgets/progress_spinner.h"
#include "widgets/rounded_image.h"
#include "widgets/shell/avatar_circle.h"
#include "widgets/shell/tap_target.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The 120 px preview of a certificate: the PDF mark, or the picture
// cover-fitted (a muted picture icon while it is missing).
class SertifikaOnizleme : public TapTarget
{
public:
    SertifikaOnizleme(QString url, std::function<void()> onTap, QWidget *parent)
        : TapTarget(parent)
        , m_url(std::move(url))
        , m_pdf(UzmanlikOnayView::pdfSertifika(m_url))
        , m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("sertifikaOnizleme"));
        setFixedHeight(120);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("Sertifika"));
        if (!m_pdf && UzmanlikOnayView::yuklenebilir(m_url)) {
            NetworkPixmaps &images = NetworkPixmaps::instance();
            connect(&images, &NetworkPixmaps::finished, this, [this](const QString &u) {
                if (u == m_url)
                    update();
            });
            images.request(m_url);
        }
    }

protected:
    void onTap() override { m_onTap(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPainterPath path = BoxPainter::roundedPath(r, 12);
        p.fillPath(path, AppTheme::backgroundColor());
        const QPixmap picture = m_pdf ? QPixmap() : NetworkPixmaps::instance().pixmap(m_url);
        if (m_pdf) {
            Icons::paint(p,
                         QRectF(r.left(), r.top() + 20, r.width(), 40),
                         Fa::filePdf,
                         AdminUi::kirmizi(),
                         36);
            p.setPen(AppTheme::textGray());
            p.drawText(r.adjusted(0, 68, 0, 0),
                       Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("PDF — tıklayarak görüntüle"));
        } else if (!picture.isNull()) {
            p.save();
            p.setClipPath(path);
            RoundedImage::paintCover(p, r, picture);
            p.restore();
        } else {
            Icons::paint(p, r, Fa::image, AppTheme::textLight(), 32);
        }
        p.setPen(QPen(AppTheme::dividerColor(), 1));
        p.drawPath(path);
    }

private:
    QString m_url;
    bool m_pdf;
    std::function<void()> m_onTap;
};
} // namespace

bool UzmanlikOnayView::pdfSertifika(const QString &url)
{
    return QUrl(url).path().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
           || url.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

bool UzmanlikOnayView::yuklenebilir(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

UzmanlikOnayView::UzmanlikOnayView(QWidget *parent)
    : QWidget(parent)
    , m_ctrl(AdminDashboardController::bul())
{
    setObjectName(QStringLiteral("uzmanlikOnay"));
    QVBoxLayout *column = AdminUi::kaydirilanSayfa(this);
    QWidget *content = column->parentWidget();
    column->setSpacing(18);
    column->addWidget(AdminUi::baslik(
        QStringLiteral("Uzmanlık Onay"),
        QStringLiteral("Danışman uzmanlık başvurularını ve sertifikalarını inceleyin"),
        content));
    m_list = new QVBoxLayout;
    m_list->setSpacing(14);
    column->addLayout(m_list);
    column->addStretch(1);
    m_ctrl->bekleyenUzmanliklar.subscribe(this, [this] { fillList(); });
    m_ctrl->isLoadingUzmanliklar.subscribe(this, [this] { fillList(); });
    m_ctrl->islenenUzmanliklar.subscribe(this, [this] { fillList(); });
    fillList();
}

void UzmanlikOnayView::fillList()
{
    LayoutItems::clear(m_list);
    if (m_ctrl->isLoadingUzmanliklar()) {
        m_list->addWidget(new ProgressSpinner(32, AdminUi::mavi()), 0, Qt::AlignHCenter);
        return;
    }
    const auto &rows = m_ctrl->bekleyenUzmanliklar();
    if (rows.isEmpty()) {
        auto *empty = new QWidget;
        empty->setObjectName(QStringLiteral("bosDurum"));
        auto *c = new QVBoxLayout(empty);
        c->setContentsMargins(0, 40, 0, 40);
        c->setSpacing(10);
        auto *icon = new QLabel(empty);
        icon->setPixmap(Icons::pixmap(
            Fa::circleCheck, 64, AdminUi::tint(AdminUi::yesil(), 0.5), devicePixelRatioF()));
        c->addWidget(icon, 0, Qt::AlignHCenter);
        QLabel *t = AdminUi::metin(QStringLiteral("Tüm uzmanlık başvuruları işlendi! 🎉"),
                                   17,
                                   700,
                                   &AppTheme::textDark,
                                   empty);
        t->setAlignment(Qt::AlignHCenter);
        c->addWidget(t);
        QLabel *s = AdminUi::metin(
            QStringLiteral("Bekleyen uzmanlık başvurusu yok"), 14, 400, &AppTheme::textGray, empty);
        s->setAlignment(Qt::AlignHCenter);
        c->addWidget(s);
        m_list->addWidget(empty);
        return;
    }
    for (const Json &row : rows)
        m_list->addWidget(card(row));
}

QWidget *UzmanlikOnayView::card(const Json &row)
{
    const qint64 id = AdminDashboardController::sayac(json::member(row, "id"));
    const QString ad = json::stringAt(row, "danisman_adi");
    const QString uzmanlik = json::stringAt(row, "uzmanlik_adi");
    const QString url = json::stringAt(row, "sertifika_url");
    DecoratedBox *card = AdminUi::kart(nullptr, 16);
    card->setObjectName(QStringLiteral("uzmanlikKart"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(18, 16, 18, 16);
    column->setSpacing(12);

    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    AvatarCircle::Style style;
    style.diameter = 44;
    style.fill = AdminUi::tint(AdminUi::mavi(), 0.15);
    style.icon = AdminUi::mavi();
    style.glyph = Fa::user;
    head->addWidget(new AvatarCircle(json::stringAt(row, "danisman_foto"), style, card));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(AdminUi::metin(ad, 15, 600, &AppTheme::textDark, card));
    auto *tagRow = new QHBoxLayout;
    tagRow->setSpacing(8);
    auto *tag = new QLabel(uzmanlik, card);
    tag->setStyleSheet(QStringLiteral("color: #005DA9; background: rgba(0, 93, 169, 0.1); "
                                      "border-radius: 6px; padding: 2px 8px;"));
    tagRow->addWidget(tag);
    tagRow->addWidget(
        AdminUi::metin(json::stringAt(row, "created_at"), 12, 400, &AppTheme::textLight, card));
    tagRow->addStretch(1);
    texts->addLayout(tagRow);
    head->addLayout(texts, 1);
    column->addLayout(head);

    if (!url.isEmpty()) {
        column->addWidget(
            AdminUi::metin(QStringLiteral("Sertifika"), 13, 600, &AppTheme::textBody, card));
        column->addWidget(new SertifikaOnizleme(
            url, [this, uzmanlik, url] { openCertificate(uzmanlik, url); }, card));
    }

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    const bool locked = m_ctrl->isIslenenUzmanlik(id);
    QPushButton *reject
        = AdminUi::buton(QStringLiteral("Reddet"), Fa::xmark, AdminUi::kirmizi(), false, card);
    reject->setObjectName(QStringLiteral("reddet"));
    QPushButton *approve
        = AdminUi::buton(QStringLiteral("Onayla"), Fa::check, AdminUi::yesil(), true, card);
    approve->setObjectName(QStringLiteral("onayla"));
    reject->setEnabled(!locked);
    approve->setEnabled(!locked);
    connect(reject, &QPushButton::clicked, this, [this, id, ad, uzmanlik] {
        AdminKarar::sor(this,
                        m_ctrl,
                        AdminKarar::Tur::uzmanlik,
                        id,
                        QStringLiteral("Uzmanlık Değerlendir"),
                        ad + QStringLiteral(" — ") + uzmanlik);
    });
    connect(approve, &QPushButton::clicked, this, [this, id] {
        AdminKarar::onayla(m_ctrl, AdminKarar::Tur::uzmanlik, id);
    });
    actions->addWidget(reject);
    actions->addWidget(approve);
    column->addLayout(actions);
    return card;
}

void UzmanlikOnayView::openCertificate(const QString &title, const QString &url)
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("sertifikaDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(22, 20, 22, 16);
    column->setSpacing(12);
    column->addWidget(AdminUi::metin(title, 17, 700, &AppTheme::textDark, dialog));
    auto *body = new QLabel(dialog);
    body->setObjectName(QStringLiteral("sertifikaIcerik"));
    body->setAlignment(Qt::AlignCenter);
    column->addWidget(body, 1);
    const bool pdf = pdfSertifika(url);
    QPointer<QLabel> target(body);
    const auto show = [target, url, pdf] {
        if (!target)
            return;
        if (pdf) {
            target->setPixmap(
                Icons::pixmap(Fa::filePdf, 64, AdminUi::kirmizi(), target->devicePixelRatioF()));
            target->setText({});
            return;
        }
        NetworkPixmaps &images = NetworkPixmaps::instance();
        const QPixmap picture = images.pixmap(url);
        if (!picture.isNull())
            target->setPixmap(picture.height() > 400
                                  ? picture.scaledToHeight(400, Qt::SmoothTransformation)
                                  : picture);
        else if (!yuklenebilir(url) || images.state(url) == NetworkPixmaps::State::failed)
            target->setText(QStringLiteral("Yüklenemedi"));
    };
    if (pdf) {
        show();
        column->addWidget(
            AdminUi::metin(QStringLiteral("PDF Sertifika"), 14, 600, &AppTheme::textBody, dialog));
    } else {
        if (yuklenebilir(url)) {
            connect(&NetworkPixmaps::instance(),
                    &NetworkPixmaps::finished,
                    body,
                    [show, url](const QString &u) {
                        if (u == url)
                            show();
                    });
            NetworkPixmaps::instance().request(url);
        }
        show();
    }
    auto *close = new QPushButton(QStringLiteral("Kapat"), dialog);
    close->setObjectName(QStringLiteral("kapat"));
    connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);
    dialog->open();
}
