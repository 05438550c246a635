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
inline constexpr TextSetting apiBaseUrl{"api_base_url", "https://nuvela.com.tr", "NUVELA_API_BASE_URL"};

// Outside services of the shared data services.
inline constexpr TextSetting blogBaseUrl{"blog_base_url", "https://nuvela.com.tr", "NUVELA_BLOG_BASE_URL"};
inline constexpr TextSetting dudiBaseUrl{"dudi_base_url", "https://dudi.meb.gov.tr", "NUVELA_DUDI_BASE_URL"};
// The product web site sent to OpenRouter as the referer.
inline constexpr TextSetting productWebUrl{"product_web_url", "https://nuvela.com.tr", "NUVELA_PRODUCT_WEB_URL"};
// AI providers: base address of each API and an optional deployment key.
inline constexpr TextSetting aiAnthropicBaseUrl{"ai_base_url_anthropic", "https://api.anthropic.com", "NUVELA_AI_BASE_URL_ANTHROPIC"};
inline constexpr TextSetting aiGeminiBaseUrl{"ai_base_url_gemini", "https://generativelanguage.googleapis.com", "NUVELA_AI_BASE_URL_GEMINI"};
inline constexpr TextSetting aiGroqBaseUrl{"ai_base_url_groq", "https://api.groq.com", "NUVELA_AI_BASE_URL_GROQ"};
inline constexpr TextSetting aiOpenRouterBaseUrl{"ai_base_url_openrouter", "https://openrouter.ai", "NUVELA_AI_BASE_URL_OPENROUTER"};
inline constexpr TextSetting aiAnthropicDeployKey{"ai_deploy_key_anthropic", "", "NUVELA_AI_DEPLOY_KEY_ANTHROPIC"};
inline constexpr TextSetting aiGeminiDeployKey{"ai_deploy_key_gemini", "", "NUVELA_AI_DEPLOY_KEY_GEMINI"};
inline constexpr TextSetting aiGroqDeployKey{"ai_deploy_key_groq", "", "NUVELA_AI_DEPLOY_KEY_GROQ"};
inline constexpr TextSetting aiOpenRouterDeployKey{"ai_deploy_key_openrouter", "", "NUVELA_AI_DEPLOY_KEY_OPENROUTER"};
// The public directory of provinces and districts ("/sehirler/2", "/ilceler/<id>").
inline constexpr TextSetting locationDirectoryBaseUrl{"konum_dizini_base_url", "https://ezanvakti.emushaf.net", "NUVELA_KONUM_DIZINI_BASE_URL"};

// The operator's contact data on the information pages, shown as configured.
inline constexpr TextSetting supportEmail{"destek_eposta", "destek@nuvela.com.tr", "NUVELA_DESTEK_EPOSTA"};
// Also the WhatsApp number.
inline constexpr TextSetting contactPhone{"iletisim_telefon", "+90 850 123 45 67", "NUVELA_ILETISIM_TELEFON"};
inline constexpr TextSetting officeAddressLine1{"ofis_adres_satir1", "İstanbul, Türkiye", "NUVELA_OFIS_ADRES_SATIR1"};
inline constexpr TextSetting officeAddressLine2{"ofis_adres_satir2", "Kadıköy, İstanbul", "NUVELA_OFIS_ADRES_SATIR2"};
// The city whose courts the terms of use name as competent.
inline constexpr TextSetting courtsCity{"yetkili_mahkeme_sehri", "İstanbul", "NUVELA_YETKILI_MAHKEME_SEHRI"};
// The footer line of the wide blog home; "{yil}" becomes the current year.
inline constexpr TextSetting blogFooterText{"blog_footer_metni", "© {yil} Nuvela. Tüm hakları saklıdır.", "NUVELA_BLOG_FOOTER_METNI"};
// Contact data of the public web site and the services its links open.
inline constexpr TextSetting siteContactEmail{"site_iletisim_eposta", "info@nuvela.com.tr", "NUVELA_SITE_ILETISIM_EPOSTA"};
inline constexpr TextSetting siteContactPhone{"site_iletisim_telefon", "0850 000 00 00", "NUVELA_SITE_ILETISIM_TELEFON"};
inline constexpr TextSetting siteContactPhoneDial{"site_iletisim_telefon_arama", "+908500000000", "NUVELA_SITE_ILETISIM_TELEFON_ARAMA"};
inline constexpr TextSetting siteContactAddress{"site_iletisim_adres", "Çankaya, Ankara", "NUVELA_SITE_ILETISIM_ADRES"};
inline constexpr TextSetting siteWhatsappNumber{"site_whatsapp_numarasi", "908500000000", "NUVELA_SITE_WHATSAPP_NUMARASI"};
inline constexpr TextSetting chatLinkBaseUrl{"sohbet_baglantisi_base_url", "https://wa.me", "NUVELA_SOHBET_BAGLANTISI_BASE_URL"};
inline constexpr TextSetting mapSearchBaseUrl{"harita_arama_base_url", "https://www.google.com", "NUVELA_HARITA_ARAMA_BASE_URL"};
// The video-meeting server (an HTTPS address without a trailing "/").
inline constexpr TextSetting meetBaseUrl{"gorusme_sunucu_url", "https://meet.jit.si", "NUVELA_MEET_BASE_URL"};
// The host name of appointment short links ("https://<host>/r/<code>").
inline constexpr TextSetting kisaLinkHost{
    "kisa_link_host", "nuvela.com.tr", "NUVELA_KISA_LINK_HOST"};
} // namespace SettingsKeys
