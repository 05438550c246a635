/*
 * Declares a page that keeps one optional plan together with its goals and records and lets
 * callers read them by const reference. Choosing a plan and adding records run as QCoro
 * coroutines, while turning a score text into a record is static and needs no page.
 */
#pragma once

#include "modules/bep/data/models/bep.h"
#include "modules/bep/data/models/bep_amac.h"
#include "modules/bep/data/models/degerlendirme_kaydi.h"
#include "modules/bep/data/models/ders.h"
#include "modules/bep/presentation/layouts/bep_sayfasi.h"

#include <QCoroTask>
#include <QHash>

#include <optional>

class QComboBox;
class QLabel;
class QListView;
class QVBoxLayout;

namespace bep {

class DegerlendirmeModeli;

// Marks and scores for the goals of one chosen plan, with its history.
class DegerlendirmeSayfasi : public BepSayfasi
{
    Q_OBJECT
public:
    explicit DegerlendirmeSayfasi(QWidget *parent = nullptr);

    const std::optional<Bep> &seciliBep() const { return m_bep; }
    const QList<BepAmac> &amaclar() const { return m_amaclar; }
    const QList<DegerlendirmeKaydi> &kayitlar() const { return m_kayitlar; }
    DegerlendirmeModeli *gecmisModeli() const { return m_model; }

    QCoro::Task<> bepSec(qint64 id);
    // The goal and the mark are taken by value, so the coroutine frame owns its copies and a
    // suspended call does not depend on objects of the caller.
    QCoro::Task<> kayitEkle(BepAmac amac, QString isaret);
    QCoro::Task<> puanGir(BepAmac amac);
    // The record a score text makes; nothing when it is not a whole number 0..100.
    static std::optional<DegerlendirmeKaydi>
    puanKaydi(const BepAmac &amac, const QString &puan, const QString &not_);

private:
    QCoro::Task<> kayitlariYukle();
    void planlariCiz();
    void ciz();

    std::optional<Bep> m_bep;
    QList<BepAmac> m_amaclar;
    QHash<qint64, KisaDonemAmac> m_kisalar;
    QList<DegerlendirmeKaydi> m_kayitlar;
    QComboBox *m_secim;
    QWidget *m_secimli;
    QVBoxLayout *m_amacListesi;
    QWidget *m_gecmisBos;
    QListView *m_gecmis;
    DegerlendirmeModeli *m_model;
    QLabel *m_ogrenci;
};

} // namespace bep
