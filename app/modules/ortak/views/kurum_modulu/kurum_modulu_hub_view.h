#pragma once

#include "kurum_modulu_ortak.h"
#include "modules/ortak/models/kurum_modulu_args.h"

#include <QVariant>
#include <QWidget>

#include <optional>

// The member institution hub: seven tiles that open the module's pages by
// route with the hub's arguments. Without usable arguments it shows why.
class KurumModuluHubView : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kBilgiYok = QStringLiteral("Kurum bilgisi bulunamadı.");
    static inline const QString kKurumYok
        = QStringLiteral("Bağlı olduğunuz kurum tanımlı değil.\nLütfen kurum ile iletişime geçin.");

    // `args` when given, else the route's arguments (a map).
    explicit KurumModuluHubView(std::optional<KurumModuluArgs> args,
                                const QVariant &routeArguments = {},
                                QWidget *parent = nullptr);

    // The arguments in use; none while a message page is shown.
    const std::optional<KurumModuluArgs> &args() const { return m_args; }
    // The message page's text; empty while the tiles are shown.
    const QString &mesaj() const { return m_mesaj; }

private:
    QWidget *mesajSayfasi(const QString &text);
    QWidget *hub();

    std::optional<KurumModuluArgs> m_args;
    QString m_mesaj;
};

// One tile of the hub: gradient icon square, title and two-line subtitle,
// square up to kMaxHeight px high, wider than high past it; a click or Enter
// opens its page.
class KurumHubKarosu : public QWidget
{
    Q_OBJECT
public:
    explicit KurumHubKarosu(const KurumModulu::Sayfa &sayfa, QWidget *parent = nullptr);
    static constexpr int kMaxHeight = 180;

    const KurumModulu::Sayfa &sayfa() const { return m_sayfa; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return qMin(width, kMaxHeight); }
    QSize sizeHint() const override { return {180, 180}; }
    QSize minimumSizeHint() const override { return {120, 120}; }

Q_SIGNALS:
    void secildi();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    KurumModulu::Sayfa m_sayfa;
    bool m_hover = false;
};
