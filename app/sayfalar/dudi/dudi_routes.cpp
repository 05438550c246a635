/*
 * Maps route paths to factories that build the ministry guidance pages. Both role portals share
 * one factory, which makes a new view with an app bar on each call. The three pages under /dudi/
 * read their argument inside the factory, so a caller must push exactly the type that factory asks
 * for.
 */
#include "dudi_routes.h"

#include "dudi_kart_detay_view.h"
#include "dudi_pdf_viewer.h"
#include "dudi_rehberlik_view.h"
#include "dudi_yks_ozel_view.h"
#include "sayfalar/shared/views/page_routes.h"

QList<RouteEntry> DudiRoutes::entries()
{
    const auto portal = [] {
        return static_cast<QWidget *>(new DudiRehberlikView(DudiRehberlikView::Frame::appBar));
    };
    return {
        {QStringLiteral("/danisman/dudi"), portal, {}, RouteTransition::fade},
        {QStringLiteral("/ogrenci/dudi"), portal, {}, RouteTransition::fade},
        {yksOzel,
         [] { return new DudiYksOzelView(true, PageRoutes::argument<QString>()); },
         {},
         RouteTransition::slide},
        {kartDetay,
         [] {
             const auto rota = PageRoutes::argument<DudiKartRota>();
             return new DudiKartDetayView(rota.kart, rota.rol);
         },
         {},
         RouteTransition::slide},
        {pdf,
         [] {
             // A list with fewer than two entries gives empty strings here, because value() checks
             // the index, which operator[] does not.
             const QStringList a = PageRoutes::argument<QStringList>();
             return new DudiPdfViewer(a.value(0), a.value(1));
         },
         {},
         RouteTransition::slide},
    };
}
