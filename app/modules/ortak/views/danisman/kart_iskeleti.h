#pragma once

#include "widgets/shimmer.h"

// Placeholder cards of the directory and listings pages while a list loads:
// an avatar, two text lines and two pills a card.
class KartIskeleti : public Shimmer
{
public:
    KartIskeleti(int cards, bool roundAvatar, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_cards;
    bool m_roundAvatar;
};
