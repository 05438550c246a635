#pragma once

#include "core/rx.h"
#include "widgets/icons/icons.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class AyarlarController;
class DanismanPage;
class QCheckBox;
class QLabel;

// The counsellor's settings: account rows, the stored switches of the
// shared settings controller, the theme switch, the information pages and
// the sign-out with its confirmation.
class AyarlarView : public QWidget
{
    Q_OBJECT
public:
    explicit AyarlarView(bool standalone, QWidget *parent = nullptr);

    // The registered settings controller, or a new one registered first.
    static std::shared_ptr<AyarlarController> ayarlar();
    // The subtitle of a row ("" when it has none).
    QString subtitleOf(const QString &title) const;
    QCheckBox *switchOf(const QString &title) const;
    // Runs a row's action, as a tap does.
    void tapRow(const QString &title);
    void askLogout();

private:
    QWidget *section(const QString &title, const IconGlyph &icon, const QList<QWidget *> &rows);
    QWidget *row(const IconGlyph &icon,
                 const QString &title,
                 const QString &subtitle,
                 std::function<void()> action);
    QWidget *toggle(const IconGlyph &icon,
                    const QString &title,
                    const QString &subtitle,
                    const Rx<bool> &flag,
                    std::function<void(bool)> set);
    void updateTheme();

    DanismanPage *m_page = nullptr;
    std::shared_ptr<AyarlarController> m_ayarlar;
    QHash<QString, QLabel *> m_subtitles;
    QHash<QString, std::function<void()>> m_actions;
    QHash<QString, QCheckBox *> m_switches;
    QLabel *m_themeIcon = nullptr;
};
