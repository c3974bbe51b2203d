#pragma once

#include <QString>

namespace vexo {

class LinkOpener;
class MessageBox;

// The maker's web site, opened from the About window.
inline const QString kMakerSite = QStringLiteral("https://www.example.com/vavur-vexo");

// Opens a web address in the user's browser with the hourglass pointer meanwhile; a failure is
// reported in a message box titled "ExecuteLink".
void ExecuteLink(LinkOpener& opener, MessageBox& messages, const QString& link);

} // namespace vexo
