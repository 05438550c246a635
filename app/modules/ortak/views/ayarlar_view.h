#pragma once

#include "core/rx.h"
#include "core/user_role.h"
#include "widgets/icons/icons.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AyarlarController;
class DanismanPage;
class QCheckBox;
class QLabel;

// A role's settings (the counsellor's unless told otherwise): account rows,
// the stored switches of the shared settings controller, the theme switch,
// the information pages and the sign-out with its confirmation.
class AyarlarView : public QWidget
{
    Q_OBJECT
public:
    // What a role shows beyond the shared rows, and where its actions lead.
    struct Rol
    {
        UserRole rol = UserRole::danisman;
        QString kokBaslik = QStringLiteral("Danışman");
        QString profilAltBaslik = QStringLiteral("Ad, soyad, uzmanlık, bio");
        std::function<void()> profilAc;
        // The signed-in user's phone and e-mail ("" when unknown).
        std::function<std::pair<QString, QString>()> iletisim;
        bool calismaHatirlatma = false;
        QString konumAltBaslik = QStringLiteral("Haritada göster");
        struct Satir
        {
            IconGlyph icon;
            QString title;
            QString subtitle;
            std::function<void()> action;
        };
        // A section of the role's own after the notification switches.
        QString ekBolum;
        QList<Satir> ekSatirlar;
        bool degerlendirPaylas = false;
        // "Hesap: <name>" and "Kayıt: <date>"; none: no account box.
        std::function<std::optional<std::pair<QString, QString>>()> hesap;
        std::function<void()> cikis;
        // "Hesabımı Sil"; empty: no such button.
        std::function<void()> hesabiSil;
        // A card of the role's own above the sections; empty: none.
        std::function<QWidget *(QWidget *parent)> ustKart;
        // A section of the role's own right after the account rows, drawn by
        // the role (its title and icon head it); empty: none.
        QString ozelBolumBaslik;
        IconGlyph ozelBolumIkon;
        std::function<QWidget *(QWidget *parent)> ozelBolum;
        // More rows at the end of "Diğer".
        QList<Satir> digerSatirlar;
    };

    // The signed-in counsellor's settings (defined by the counsellor's module).
    explicit AyarlarView(bool standalone, QWidget *parent = nullptr);
    AyarlarView(bool standalone, Rol rol, QWidget *parent = nullptr);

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

    Rol m_rol;
    DanismanPage *m_page = nullptr;
    std::shared_ptr<AyarlarController> m_ayarlar;
    QHash<QString, QLabel *> m_subtitles;
    QHash<QString, std::function<void()>> m_actions;
    QHash<QString, QCheckBox *> m_switches;
    QLabel *m_themeIcon = nullptr;
};
