#pragma once

#include "models/soru/soru_models.h"
#include "sorubankas_ai_helper.h"
#include "sorubankas_kategori.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

#include <functional>

class QWidget;
class SorubankasEditorView;

// The six ways into the bank from the editor: the add menu and the add
// page, the category step, and the manual, photo, generate, scan, CSV and
// PDF ways, plus the similar questions of a card.
class SoruEkleYollari : public QObject
{
    Q_OBJECT
public:
    enum class Yol { manuel, foto, ai, ocr, csv, pdf };
    struct Secenek
    {
        Yol yol;
        QString anahtar;
        QString baslik;
        QString alt;
    };
    static const QList<Secenek> &secenekler();

    explicit SoruEkleYollari(SorubankasEditorView *editor);

    void ekleMenuAc();
    QWidget *ekleSayfasi();
    // Starts a way; `fromPage` is the add page (CSV and PDF switch the host).
    void baslat(Yol yol, bool fromPage);

    QCoro::Task<bool> secimGerekirseDialog();
    QCoro::Task<> yeniSoruDiyalogu();
    QCoro::Task<> fotoIleEkle();
    QCoro::Task<> ocrCokluSoru();
    QCoro::Task<> aiIleUret();
    QCoro::Task<> benzerSoruUret(Soru soru);
    void gorselBuyut(const QString &url);

    // The picked image as the AI gets it.
    struct Resim
    {
        QByteArray bytes;
        QString mediaType;
        QString path;
    };

private:
    QCoro::Task<std::optional<Resim>> kategoriVeResim(int quality);
    void onizlemeyeGonder(const std::optional<QList<AiSoruTaslak>> &drafts,
                          const QString &bos,
                          const SoruKategori &kategori,
                          SoruKaynak kaynak);
    void onizlemeyeGonder(const std::optional<QList<AiSoruTaslak>> &drafts,
                          const QString &bos,
                          const Soru &soru,
                          SoruKaynak kaynak);
    QWidget *window() const;
    void yenile();
    void aktar(Yol yol, bool fromPage);

    QPointer<SorubankasEditorView> m_editor;
    bool m_calisiyor = false;
    quint64 m_resimNesil = 0; // raised by each picked photo
};
