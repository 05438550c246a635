/*
 * Builds the table that ties the paths of the atlas and university pages to functions creating
 * each page. No page exists until its function is called, and PageRoutes::argument is read at that
 * moment too, not when the table is made.
 */
#include "atlas_routes.h"

#include "page_routes.h"
#include "taban_puanlar_view.h"
#include "universite_detay_view.h"
#include "universiteler_view.h"
#include "yokatlas_favoriler_view.h"
#include "yokatlas_karsilastirma_view.h"
#include "yokatlas_program_detay_view.h"

QList<RouteEntry> AtlasRoutes::entries()
{
    // Shared by two paths, each call making a view of its own.
    const auto search = [] {
        return static_cast<QWidget *>(new TabanPuanlarView(false));
    };
    return {
        {QStringLiteral("/taban-puanlar"), search, {}, RouteTransition::fade},
        {QStringLiteral("/yokatlas/program-arama"), search, {}, RouteTransition::fade},
        {PageRoutes::favoriler,
         [] { return new YokatlasFavorilerView; },
         {},
         RouteTransition::slide},
        {PageRoutes::programDetay,
         [] { return new YokatlasProgramDetayView(PageRoutes::argument<YokatlasProgram>()); },
         {},
         RouteTransition::slide},
        {PageRoutes::karsilastirma,
         [] {
             // The type named here has to match what the caller stored for this page: a list for
             // the comparison, a single programme for the detail.
             return new YokatlasKarsilastirmaView(PageRoutes::argument<QList<YokatlasProgram>>());
         },
         {},
         RouteTransition::slide},
        {QStringLiteral("/universiteler"),
         [] { return new UniversitelerView(false); },
         {},
         RouteTransition::fade},
        {PageRoutes::universiteDetay,
         [] { return new UniversiteDetayView(PageRoutes::argument<Universite>()); },
         {},
         RouteTransition::slide},
    };
}
