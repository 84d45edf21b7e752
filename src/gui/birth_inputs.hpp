// The baby's inputs on the first page of the main window (姓氏, 性别, 名字个数 and the moment of
// birth). The shell owns the controls; the pages of the subsystems read them through this.
#pragma once

class QComboBox;
class QLineEdit;

namespace qinghe {

struct BirthInputs {
    QLineEdit* surname = nullptr;     // 编辑框_姓氏
    QComboBox* sex = nullptr;         // 组合框_性别: 男, 女
    QComboBox* nameLength = nullptr;  // 组合框_名字个数: 一字, 二字
    QComboBox* year = nullptr;        // 组合框_年份
    QComboBox* month = nullptr;       // 组合框_月份
    QComboBox* day = nullptr;         // 组合框_日子
    QComboBox* hour = nullptr;        // 组合框_时间
    QComboBox* minute = nullptr;      // 组合框_分钟
};

}  // namespace qinghe
