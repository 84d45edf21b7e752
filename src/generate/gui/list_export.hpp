// The export buttons: write a list or the classic names to a GBK text file, say where it went,
// and open it with the desktop's program for text files. A file that cannot be written is
// reported and not opened, so the user never sees an old list in place of the new one.
#pragma once

#include <QString>
#include <string>

class QStatusBar;
class QWidget;

namespace qinghe {

// The export files: data/NameList.txt, data/100NameList.txt, data/ClassNameList.txt.
inline constexpr const char* kHighScoreExportFile = "NameList.txt";
inline constexpr const char* kSuperExportFile = "100NameList.txt";
inline constexpr const char* kClassicExportFile = "ClassNameList.txt";

// Writes the GBK text to path. On success the status bar says "已导出 N 个名字到 path" and the
// file is opened; when no program of the desktop can open it, a message box says so and names
// the path. A file that cannot be written shows "无法写入文件：" and the path. Returns whether
// the file was written.
bool exportAndOpen(QWidget* parent, QStatusBar* status, const QString& path, const std::string& gbkText,
                   size_t names);

}  // namespace qinghe
