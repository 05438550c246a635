#pragma once

#include <QWidget>

// The institution's settings page: the two kinds of counsellor it works
// with and its settings entries. Standalone it stands in the page frame
// titled "Ayarlar"; embedded in the home it is a bare page.
class KurumAyarlarView : public QWidget
{
    Q_OBJECT
public:
    explicit KurumAyarlarView(bool standalone, QWidget *parent = nullptr);
};
