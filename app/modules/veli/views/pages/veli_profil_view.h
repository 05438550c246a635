#pragma once

#include <QHash>
#include <QWidget>

// The parent's profile (home page 4): the record read-only, with the way to
// the editor, the settings and the sign-out. Rebuilt when the record changes.
class VeliProfilView : public QWidget
{
    Q_OBJECT
public:
    explicit VeliProfilView(QWidget *parent = nullptr);

    // The value a row shows ("-" when empty).
    QString valueOf(const QString &label) const;

private:
    void rebuild();

    QWidget *m_content = nullptr;
    QHash<QString, QString> m_values;
};
