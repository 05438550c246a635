#pragma once

#include "modules/kurum/views/ofis/ofis_sayfa_view.h"

#include <memory>

class KurumDenemeSinavController;

// The TYT/AYT trial exams in one scrolling column: the upload card (name,
// the picked PDF, "Yükle ve İşle"), the last upload's report, the exams
// uploaded so far and the results of the chosen exam.
class KurumDenemeSinavView : public OfisSayfaView
{
    Q_OBJECT
public:
    explicit KurumDenemeSinavView(QWidget *parent = nullptr);

    static Ofis::Sayfa sayfa(std::shared_ptr<KurumDenemeSinavController> c);
    // An exam's card: its name, participants, date and type, the averages,
    // its menu; tinted while its results are shown.
    static Ofis::Kart sinavKarti(const Json &sinav, qint64 seciliId);
    // A result's card at place `sira` (from 1): the medal badge of the first
    // three, the score and net, the subject chips and the rank line.
    static Ofis::Kart sonucKarti(const Json &satir, int sira);
    // The upload's report: the exam's name and its counts.
    static Ofis::Kart yuklemeKarti(const Json &rapor);
    // An exam's id read leniently.
    static qint64 sinavId(const Json &sinav);
};
