#pragma once

#include "kurum_liste_state.h"

// The document page's state: the institution's documents and the upload
// form (chosen file, name, description, category) with its sending flag.
class KurumBelgeState : public KurumListeState
{
    Q_OBJECT
public:
    static inline const QStringList kKategoriler{QStringLiteral("genel"),
                                                 QStringLiteral("belge"),
                                                 QStringLiteral("form"),
                                                 QStringLiteral("rapor"),
                                                 QStringLiteral("sertifika"),
                                                 QStringLiteral("diger")};
    static inline const QString kAdresYok = QStringLiteral(
        "Dosya yüklendi ancak sunucu dosyanın adresini bildirmedi; belge kaydedilmedi.");
    static inline const QString kDosyaOkunamadi
        = QStringLiteral("Dosya okunamadı; belge kaydedilmedi.");

    explicit KurumBelgeState(KurumModuluArgs args, QObject *parent = nullptr);

    Rx<bool> gonderiliyor{false};
    Rx<QString> dosyaYolu;
    Rx<QString> dosyaAdi;
    Rx<QString> ad;
    Rx<QString> aciklama;
    Rx<QString> kategori{QStringLiteral("genel")};
    // Share of the upload sent, 0 to 1; below 0 while the total is unknown.
    Rx<double> ilerleme{-1};

    // Opens the file dialog; a choice fills an empty name field.
    void dosyaSec();
    void dosyaSecildi(const QString &path);
    QCoro::Task<> gonder();

    // The uploader text: role word, "#", the user id, a blank and the name.
    QString yukleyen() const;
    // The part after the last "." in lower case, else the whole name.
    static QString dosyaTipi(const QString &fileName);
    // The stored file's address from the upload reply; empty when none.
    static QString dosyaAdresi(const ApiResponse &reply);
};
