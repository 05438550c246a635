#pragma once

class QCoreApplication;

// Labels show their text as written: a name, a subject or a message from the
// service or the user ("<img src=file:...>") never renders as HTML. Installed
// once on the application, the policy turns every label still on Qt's
// automatic rich-text detection to plain text before it is first shown. A
// label whose page formats its text sets Qt::RichText itself, from escaped or
// sanitised HTML.
namespace PlainTextLabels {
void install(QCoreApplication *app);
} // namespace PlainTextLabels
