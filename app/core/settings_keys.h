#pragma once

#include <QString>

// Settings declared once: key in the preferences store, compiled default and
// the environment variable that overrides both (deployments and tests).
struct TextSetting
{
    const char *key;
    const char *fallback;
    const char *env;

    QString value() const;
    void set(const QString &value) const;
};

namespace SettingsKeys {
// The service's base address (an HTTPS origin).
inline constexpr TextSetting apiBaseUrl{
    "api_base_url", "https://nuvela.com.tr", "NUVELA_API_BASE_URL"};

// Outside services of the shared data services.
inline constexpr TextSetting blogBaseUrl{
    "blog_base_url", "https://nuvela.com.tr", "NUVELA_BLOG_BASE_URL"};
inline constexpr TextSetting dudiBaseUrl{
    "dudi_base_url", "https://dudi.meb.gov.tr", "NUVELA_DUDI_BASE_URL"};
// The product web site sent to OpenRouter as the referer.
inline constexpr TextSetting productWebUrl{
    "product_web_url", "https://nuvela.com.tr", "NUVELA_PRODUCT_WEB_URL"};
// AI providers: base address of each API and an optional deployment key.
inline constexpr TextSetting aiAnthropicBaseUrl{
    "ai_base_url_anthropic", "https://api.anthropic.com", "NUVELA_AI_BASE_URL_ANTHROPIC"};
inline constexpr TextSetting aiGeminiBaseUrl{
    "ai_base_url_gemini", "https://generativelanguage.googleapis.com", "NUVELA_AI_BASE_URL_GEMINI"};
inline constexpr TextSetting aiGroqBaseUrl{
    "ai_base_url_groq", "https://api.groq.com", "NUVELA_AI_BASE_URL_GROQ"};
inline constexpr TextSetting aiOpenRouterBaseUrl{
    "ai_base_url_openrouter", "https://openrouter.ai", "NUVELA_AI_BASE_URL_OPENROUTER"};
inline constexpr TextSetting aiAnthropicDeployKey{
    "ai_deploy_key_anthropic", "", "NUVELA_AI_DEPLOY_KEY_ANTHROPIC"};
inline constexpr TextSetting aiGeminiDeployKey{
    "ai_deploy_key_gemini", "", "NUVELA_AI_DEPLOY_KEY_GEMINI"};
inline constexpr TextSetting aiGroqDeployKey{"ai_deploy_key_groq", "", "NUVELA_AI_DEPLOY_KEY_GROQ"};
inline constexpr TextSetting aiOpenRouterDeployKey{
    "ai_deploy_key_openrouter", "", "NUVELA_AI_DEPLOY_KEY_OPENROUTER"};
// The public directory of provinces and districts ("/sehirler/2", "/ilceler/<id>").
inline constexpr TextSetting locationDirectoryBaseUrl{
    "konum_dizini_base_url", "https://ezanvakti.emushaf.net", "NUVELA_KONUM_DIZINI_BASE_URL"};

// The operator's contact data, shown as configured by the information pages,
// the web site and its legal texts.
inline constexpr TextSetting supportEmail{
    "destek_eposta", "destek@nuvela.com.tr", "NUVELA_DESTEK_EPOSTA"};
// Also the WhatsApp number.
inline constexpr TextSetting contactPhone{
    "iletisim_telefon", "+90 850 123 45 67", "NUVELA_ILETISIM_TELEFON"};
inline constexpr TextSetting officeAddressLine1{
    "ofis_adres_satir1", "İstanbul, Türkiye", "NUVELA_OFIS_ADRES_SATIR1"};
inline constexpr TextSetting officeAddressLine2{
    "ofis_adres_satir2", "Kadıköy, İstanbul", "NUVELA_OFIS_ADRES_SATIR2"};
// The data controller named by the personal-data notice.
inline constexpr TextSetting dataControllerName{
    "veri_sorumlusu", "Nuvela Eğitim Teknolojileri A.Ş.", "NUVELA_VERI_SORUMLUSU"};
// The city whose courts the terms of use name as competent.
inline constexpr TextSetting courtsCity{
    "yetkili_mahkeme_sehri", "İstanbul", "NUVELA_YETKILI_MAHKEME_SEHRI"};
// The footer line of the wide blog home; "{yil}" becomes the current year.
inline constexpr TextSetting blogFooterText{
    "blog_footer_metni", "© {yil} Nuvela. Tüm hakları saklıdır.", "NUVELA_BLOG_FOOTER_METNI"};
// The developer page: the documented API base address and the code-hosting start page.
inline constexpr TextSetting developerApiBaseUrl{
    "gelistirici_api_base_url", "https://api.nuvela.com.tr/v1", "NUVELA_GELISTIRICI_API_BASE_URL"};
inline constexpr TextSetting codeHostingUrl{
    "kod_barindirma_url", "https://github.com", "NUVELA_KOD_BARINDIRMA_URL"};
// Outside services the contact links open.
inline constexpr TextSetting chatLinkBaseUrl{
    "sohbet_baglantisi_base_url", "https://wa.me", "NUVELA_SOHBET_BAGLANTISI_BASE_URL"};
inline constexpr TextSetting mapSearchBaseUrl{
    "harita_arama_base_url", "https://www.google.com", "NUVELA_HARITA_ARAMA_BASE_URL"};
// The video-meeting server (an HTTPS address without a trailing "/").
inline constexpr TextSetting meetBaseUrl{
    "gorusme_sunucu_url", "https://meet.jit.si", "NUVELA_MEET_BASE_URL"};
// Raster map tiles (Web Mercator, 256 px) and reverse geocoding. "{s}" in a
// base address is the subdomain letter the map picks per tile.
inline constexpr TextSetting mapTilesOsmBaseUrl{
    "harita_osm_base_url", "https://tile.openstreetmap.org", "NUVELA_HARITA_OSM_BASE_URL"};
inline constexpr TextSetting mapTilesCartoBaseUrl{
    "harita_carto_base_url", "https://{s}.basemaps.cartocdn.com", "NUVELA_HARITA_CARTO_BASE_URL"};
inline constexpr TextSetting mapTilesTopoBaseUrl{
    "harita_topo_base_url", "https://{s}.tile.opentopomap.org", "NUVELA_HARITA_TOPO_BASE_URL"};
inline constexpr TextSetting reverseGeocodingBaseUrl{"ters_geokodlama_base_url",
                                                     "https://nominatim.openstreetmap.org",
                                                     "NUVELA_TERS_GEOKODLAMA_BASE_URL"};
// The host name of appointment short links ("https://<host>/r/<code>").
inline constexpr TextSetting kisaLinkHost{
    "kisa_link_host", "nuvela.com.tr", "NUVELA_KISA_LINK_HOST"};
// The video site's oEmbed endpoint (academy video titles).
inline constexpr TextSetting videoOembedUrl{
    "video_oembed_url", "https://www.youtube.com/oembed", "NUVELA_VIDEO_OEMBED_URL"};

// The password the service gives a staff account imported without one; only
// named in the import dialog (empty: the dialog says the service chooses it).
inline constexpr TextSetting personelVarsayilanSifre{
    "personel_varsayilan_sifre", "", "NUVELA_PERSONEL_VARSAYILAN_SIFRE"};
} // namespace SettingsKeys
