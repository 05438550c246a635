// The blog's HTML handling: the post body's stripping of active content and
// its cut, the excerpt's tag stripping and entity decoding, the records'
// entity decoding and the date texts.
#include "support/fuzz_support.h"

#include "sayfalar/blog/blog_text.h"
#include "services/blog_post.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    bool cut = false;
    (void)BlogText::icerikHazirla(html, &cut);
    (void)BlogText::excerptTemizle(html);
    (void)blogDecodeHtml(html);
    (void)BlogText::uzunTarih(html);
    return 0;
}
