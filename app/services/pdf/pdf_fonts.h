#pragma once

#include <QFont>
#include <QString>

// TrueType faces of the program's assets for PDF documents. A face is
// registered by file (mapped, not copied) once per asset path and process,
// and embedded from there; a file that is missing
// or unreadable is a PdfError, never a silent fall-back to a font without the
// Turkish letters. Thread-safe.
class PdfFonts
{
public:
    enum class Face {
        robotoRegular,
        robotoMedium,
        robotoBold,
        notoRegular,
        notoBold,
        interRegular,
        interSemiBold,
        interBold
    };

    // Loads the faces (throws PdfError); later calls for the same files read
    // nothing.
    static void require(std::initializer_list<Face> faces);
    // A font of a loaded face at `points` (1 point = 1 unit of PdfDocument).
    // Throws PdfError when the face cannot be loaded.
    static QFont font(Face face, double points);

    // Registers the TrueType file at `asset` ("assets/...") once per process
    // and returns its family. Throws PdfError when it cannot be loaded.
    static QString family(const QString &asset);

    // "assets/fonts/<file>" of a face.
    static QString assetPath(Face face);
};
