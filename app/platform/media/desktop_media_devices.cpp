/*
 * Reports whether the machine can record and play, and takes a still picture through a small
 * camera dialog. takePhoto() builds the dialog, makes it the owner of the camera, capture and
 * session, and returns while it is still open. A saved file, a capture error, a camera error and
 * closing the dialog all meet in one shared callback, which reports the first of them and closes
 * the dialog.
 */
#include "desktop_media_devices.h"

#include <QApplication>
#include <QAudioDevice>
#include <QCamera>
#include <QCameraDevice>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <memory>

bool DesktopMediaDevices::hasMicrophone() const
{
    return !QMediaDevices::audioInputs().isEmpty();
}

bool DesktopMediaDevices::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

// Without any decoder the back end cannot even build a player (GStreamer
// without its base plugins crashes in the player's constructor).
bool DesktopMediaDevices::canPlayMedia() const
{
    // Worked out at the first call and kept, so later calls do not ask the multimedia back end for
    // its formats again.
    static const bool decodes
        = !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
    return decodes;
}

void DesktopMediaDevices::takePhoto(QObject *context, PhotoDone done)
{
    // A QPointer whose object has died and one made from null look the same. `guarded` remembers
    // which it was, so a caller that passed no context still gets its answer.
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    if (QMediaDevices::videoInputs().isEmpty()) {
        done({{}, QStringLiteral("Kamera bulunamadı")});
        return;
    }
    auto *dialog = new QDialog(QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Kameradan Çek"));
    dialog->resize(640, 520);
    auto *view = new QVideoWidget(dialog);
    auto *take = new QPushButton(QStringLiteral("Çek"), dialog);
    take->setObjectName(QStringLiteral("kameraCek"));
    take->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("Vazgeç"), dialog);
    auto *column = new QVBoxLayout(dialog);
    column->addWidget(view, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(take);
    column->addLayout(buttons);

    // Camera, capture and session are children of the dialog, so WA_DeleteOnClose frees them along
    // with the window.
    auto *camera = new QCamera(QMediaDevices::defaultVideoInput(), dialog);
    auto *capture = new QImageCapture(dialog);
    capture->setFileFormat(QImageCapture::JPEG);
    auto *session = new QMediaCaptureSession(dialog);
    session->setCamera(camera);
    session->setImageCapture(capture);
    session->setVideoOutput(view);

    // One answer, whichever comes first: the file, a failure, or giving up.
    auto answered = std::make_shared<bool>(false);
    // The flag is set before done() and close() because closing emits finished, which comes back
    // here with an empty Photo. After a saved file that second call stops at the flag, so the
    // caller does not also hear that the user gave up.
    const auto answer = [answered, guard, guarded, done, dialog](const Photo &photo) {
        if (*answered)
            return;
        *answered = true;
        if (!guarded || guard)
            done(photo);
        dialog->close();
    };
    QObject::connect(capture, &QImageCapture::readyForCaptureChanged, take, &QPushButton::setEnabled);
    QObject::connect(capture, &QImageCapture::imageSaved, dialog, [answer](int, const QString &file) {
        answer({file, {}});
    });
    QObject::connect(capture, &QImageCapture::errorOccurred, dialog,
                     [answer](int, QImageCapture::Error, const QString &) {
                         answer({{}, QStringLiteral("Fotoğraf çekilemedi")});
                     });
    QObject::connect(camera, &QCamera::errorOccurred, dialog, [answer](QCamera::Error error, const QString &) {
        if (error != QCamera::NoError)
            answer({{}, QStringLiteral("Kamera açılamadı")});
    });
    QObject::connect(take, &QPushButton::clicked, dialog, [take, capture, answer] {
        take->setEnabled(false);
        // A fresh UUID in each name keeps one picture from overwriting another.
        const QString path = QDir::temp().filePath(QStringLiteral("nuvela-kamera-")
                                                   + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                   + QStringLiteral(".jpg"));
        // A negative id means the capture did not start. If errorOccurred reports the same
        // failure, the flag drops the second answer.
        if (capture->captureToFile(path) < 0)
            answer({{}, QStringLiteral("Fotoğraf çekilemedi")});
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Cancel, Escape and the window's close button all end in finished, so one handler covers
    // giving up.
    QObject::connect(dialog, &QDialog::finished, dialog, [answer] { answer({}); });
    camera->start();
    dialog->open();
}
