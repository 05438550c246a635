#pragma once

#include "core/user_role.h"
#include "models/dudi/dudi_models.h"
#include "widgets/icons/icons.h"

#include <QColor>
#include <QWidget>

#include <functional>

#include "dudi_grid_page.h"

// The grid of YKS preparation cards, read cache-first; a card opens its
// link or its documents page. Editors add, change and delete cards.
class DudiYksOzelView : public DudiGridPage
{
    Q_OBJECT
public:
    DudiYksOzelView(bool standalone, QString rolKelimesi, QWidget *parent = nullptr);

    static UserRole roleFromString(const QString &rolKelimesi);
    // Columns of the card grid at a window width.
    static int sutunSayisi(int width);

    const QList<DudiKart> &kartlar() const { return m_kartlar; }
    void yukle(bool force = false);
    void kartTikla(const DudiKart &kart);
    void kartDuzenle(const std::optional<DudiKart> &mevcut);
    void kartSil(const DudiKart &kart);

private:
    void ilkYukle();
    void revalidate();
    void showCards(const QList<DudiKart> &kartlar);
    QWidget *tile(const DudiKart &kart);

    QString m_rol;
    QList<DudiKart> m_kartlar;
};

struct DudiMenuItem
{
    IconGlyph icon;
    QString label;
    QColor color;
    std::function<void()> action;
};

// The guidance entry of the role homes' side bars and the teacher's drawer.
namespace DudiMenu {
// One entry, "YKS Özel": `inlineHandler` when given, else the grid pushed as
// a page of its own with the role word.
QList<DudiMenuItem> items(std::function<void()> inlineHandler, const QString &rolKelimesi);
// An expandable "Dudi" group of the entries for the teacher ("ogretmen");
// `beforeTap` runs before an entry's action.
QWidget *expansionTile(std::function<void()> beforeTap,
                       std::function<void()> inlineHandler,
                       QWidget *parent = nullptr);
} // namespace DudiMenu
