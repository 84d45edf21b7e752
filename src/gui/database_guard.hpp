// Window handlers that read the database call the core through this: an SQL failure (a damaged
// database) becomes a message box instead of an exception that would end the program.
#pragma once

#include <functional>

class QWidget;

namespace qinghe {

// Runs action; a DatabaseError it throws is shown in a warning box over parent ("读取数据库出错："
// and the engine's message). Returns false in that case.
bool readGuarded(QWidget* parent, const std::function<void()>& action);

}  // namespace qinghe
