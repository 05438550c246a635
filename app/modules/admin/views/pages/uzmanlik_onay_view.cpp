/*
 * Shows the pending expertise applications as a card list and carries out what is chosen on a
 * card. The controller holds the data: its observable values drive fillList(), which picks one of
 * three stacked pages, and a change in the set of rows being processed only repaints the list.
 * Presses reported by the delegate and entries of the card menu both end in act(), which opens the
 * certificate or passes the decision on to AdminKarar. The two static URL tests are shared with
 * the delegate, so card and dialog treat a certificate alike.
 */
#include "uzmanlik_onay_view.h"

#include "admin_karar.h"
#include "admin_satir_model.h"
#include "uzmanlik_kart_delegate.h"

#include "core/guarded.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/admin/views/admin_ui.h"
#include "modules/ortak/views/ortak_gorsel.h"
#include "theme/app_theme.h"

#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

// The path test finds "a.pdf?v=2", where a query follows the extension. The test on the whole text
// finds an address that has the file name in its query, such as "view?file=a.pdf".
bool UzmanlikOnayView::pdfSertifika(const QString &url)
{
    return QUrl(url).path().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
           || url.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

// An empty text or a relative path has no scheme and is refused, as are schemes such as "file".
// Check this before asking NetworkPixmaps for a picture.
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
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 12);
    column->setSpacing(18);
    column->addWidget(AdminUi::yenilenenBaslik(
        QStringLiteral("Uzmanlık Onay"),
        QStringLiteral("Danışman uzmanlık başvurularını ve sertifikalarını inceleyin"),
        [c = m_ctrl] { Guarded::start(c->fetchBekleyenUzmanliklar()); },
        this));

    m_states = new QStackedWidget(this);
    m_model = new AdminSatirModel("danisman_adi", this);
    m_list = AdminUi::kartListesi(m_model, m_states);
    m_list->setObjectName(QStringLiteral("uzmanliklar"));
    auto *delegate = new UzmanlikKartDelegate(m_model, m_list);
    // Asked by row id, so the delegate needs no knowledge of the controller. The answer changes
    // without any change in the model, which is why islenenUzmanliklar has its own repaint below.
    delegate->isBusy = [this](qint64 id) {
        return m_ctrl->isIslenenUzmanlik(id);
    };
    m_list->setItemDelegate(delegate);
    // The order of the three addWidget() calls on m_states fixes the page numbers used in
    // fillList(): 0 is the list, 1 the loading page and 2 the empty page.
    m_states->addWidget(m_list);
    m_states->addWidget(AdminUi::yukleniyor(m_states));

    auto *empty = new QWidget(m_states);
    empty->setObjectName(QStringLiteral("bosDurum"));
    auto *c = new QVBoxLayout(empty);
    c->setContentsMargins(0, 40, 0, 40);
    c->setSpacing(10);
    auto *icon = new QLabel(empty);
    icon->setPixmap(Icons::pixmap(
        Fa::circleCheck, 64, AdminUi::tint(AdminUi::yesil(), 0.5), devicePixelRatioF()));
    c->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel *t = AdminUi::metin(
        QStringLiteral("Tüm uzmanlık başvuruları işlendi! 🎉"), 17, 700, &AppTheme::textDark, empty);
    t->setAlignment(Qt::AlignHCenter);
    c->addWidget(t);
    QLabel *s = AdminUi::metin(
        QStringLiteral("Bekleyen uzmanlık başvurusu yok"), 14, 400, &AppTheme::textGray, empty);
    s->setAlignment(Qt::AlignHCenter);
    c->addWidget(s);
    c->addStretch(1);
    m_states->addWidget(empty);
    column->addWidget(m_states, 1);

    connect(delegate, &UzmanlikKartDelegate::tiklandi, this, &UzmanlikOnayView::act);
    AdminUi::kartMenusu(m_list, [this](int row) -> QList<AdminUi::KartEylemi> {
        using A = UzmanlikKartDelegate::Alan;
        // A row outside the model gets no menu entries.
        if (row < 0 || row >= m_model->rowCount())
            return {};
        QList<AdminUi::KartEylemi> entries;
        // Matches the card, which has a preview only when the address is not empty.
        if (!json::stringAt(m_model->at(row), "sertifika_url").isEmpty())
            entries.append({QStringLiteral("Sertifikayı Gör"), [this, row] {
                                act(row, A::sertifika);
                            }});
        entries.append({QStringLiteral("Onayla"), [this, row] {
                            act(row, A::onayla);
                        }});
        entries.append({QStringLiteral("Reddet"), [this, row] {
                            act(row, A::reddet);
                        }});
        return entries;
    });
    // The delegate requests pictures while painting and draws a placeholder until they arrive, so
    // a finished download has to trigger a new paint. The viewport is the receiver, which ends the
    // connection together with the list.
    connect(&NetworkPixmaps::instance(),
            &NetworkPixmaps::finished,
            m_list->viewport(),
            qOverload<>(&QWidget::update));
    // The records and the loading flag are separate values that may change in either order;
    // fillList() reads both each time, so either one can call it.
    m_ctrl->bekleyenUzmanliklar.subscribe(this, [this] { fillList(); });
    m_ctrl->isLoadingUzmanliklar.subscribe(this, [this] { fillList(); });
    m_ctrl->islenenUzmanliklar.subscribe(this, [this] { m_list->viewport()->update(); });
    // Shows what the controller already holds when the view is built. It must come after the pages
    // have been added, since it selects them by number.
    fillList();
}

// While loading, the model is left alone and only the page changes. Otherwise the records go into
// the model first, and then the list or, for no records, the empty page comes up.
void UzmanlikOnayView::fillList()
{
    if (m_ctrl->isLoadingUzmanliklar()) {
        m_states->setCurrentIndex(1);
        return;
    }
    m_model->setRecords(m_ctrl->bekleyenUzmanliklar());
    m_states->setCurrentIndex(m_ctrl->bekleyenUzmanliklar().isEmpty() ? 2 : 0);
}

// The dialog deletes itself on closing, and a download may finish after that. For a picture the
// label is filled by the first show() if it is already there, or by a later one when its download
// ends.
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
    // Guards the label, because the closure below is also kept by a signal connection.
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
        // A picture taller than 400 is scaled down with its proportions kept, so 1000 x 800
        // becomes 500 x 400; a smaller one is shown as it is. While the download is still running
        // neither branch applies and the label stays empty.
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
            // Connected before the request, so that a download ending at once is not missed. The
            // signal reports every finished address, hence the comparison with this one.
            connect(&NetworkPixmaps::instance(),
                    &NetworkPixmaps::finished,
                    body,
                    [show, url](const QString &u) {
                        if (u == url)
                            show();
                    });
            NetworkPixmaps::instance().request(url);
        }
        // Covers a picture that was loaded earlier, and an address that cannot be loaded, for
        // which no request was made and the failure text appears straight away.
        show();
    }
    auto *close = new QPushButton(QStringLiteral("Kapat"), dialog);
    close->setObjectName(QStringLiteral("kapat"));
    close->setFlat(true);
    connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);
    dialog->open();
}

// Menu entries run later than they are built, so the row is checked again here. The id and texts
// are read from the record the model holds at this moment.
void UzmanlikOnayView::act(int row, UzmanlikKartDelegate::Alan alan)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const Json &r = m_model->at(row);
    const qint64 id = AdminDashboardController::sayac(json::member(r, "id"));
    const QString uzmanlik = json::stringAt(r, "uzmanlik_adi");
    switch (alan) {
    case UzmanlikKartDelegate::Alan::sertifika:
        openCertificate(uzmanlik, json::stringAt(r, "sertifika_url"));
        break;
    case UzmanlikKartDelegate::Alan::onayla:
        // Approval goes out directly, without the note dialog text that the rejection below
        // prepares.
        AdminKarar::onayla(m_ctrl, AdminKarar::Tur::uzmanlik, id);
        break;
    case UzmanlikKartDelegate::Alan::reddet:
        // Rejection is put as a question first, headed by the title here and a line joining the
        // counsellor's name and the expertise with a dash.
        AdminKarar::sor(this,
                        m_ctrl,
                        AdminKarar::Tur::uzmanlik,
                        id,
                        QStringLiteral("Uzmanlık Değerlendir"),
                        json::stringAt(r, "danisman_adi") + QStringLiteral(" — ") + uzmanlik);
        break;
    case UzmanlikKartDelegate::Alan::yok:
        break;
    }
}
