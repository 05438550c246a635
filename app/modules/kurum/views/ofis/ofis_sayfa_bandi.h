#pragma once

class QWidget;
struct OfisSayfaBaglami;

// The count strip (`Sayfa::bant`): its icon, text and button in a tinted
// frame, hidden while its count is 0.
class OfisSayfaBandi
{
public:
    explicit OfisSayfaBandi(OfisSayfaBaglami &b)
        : m_b(b)
    {}

    // Whether the page declares one.
    bool var() const;
    QWidget *kur(QWidget *parent);

private:
    OfisSayfaBaglami &m_b;
};
