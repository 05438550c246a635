#include "test_main.h"

#include "services/api_services/api_base.h"
#include "widgets/network_image_cache.h"
#include "widgets/plain_text_labels.h"

#include <QApplication>

__attribute__((weak)) std::unique_ptr<QApplication> TestSupport::createApplication(int &argc,
                                                                                   char **argv)
{
    return std::make_unique<QApplication>(argc, argv);
}

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> app = TestSupport::createApplication(argc, argv);
    // As the program runs: labels show outside text as written.
    PlainTextLabels::install(app.get());
    const int failed = TestSupport::runAll(argc, argv);
    // The HTTP clients and their replies end before the application does.
    ApiBase::shutdown();
    NetworkImageCache::shutdown();
    // Objects let go with deleteLater() after the last event loop (network
    // managers with their threads) go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failed;
}
