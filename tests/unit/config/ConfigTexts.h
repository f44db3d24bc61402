/*
 * Holds the message texts that the configuration tests compare with the questions a scene
 * recorded, as constants and as two functions that put a target's name into a question.
 */
#pragma once

#include <string>

namespace mv::test {

// The program's own message texts, as the user sees them.
inline const std::string kReadTitle = "設定ファイル読込み";
inline const std::string kUnreadableImport =
    "読込みできない設定ファイルです。\r\n　　初期値で設定ファイルを再作成します。";
// Built from the constant above, so it must stay below it; the extra line about the backup is the
// whole difference.
inline const std::string kUnreadable =
    kUnreadableImport + "\r\n　　以前のファイルは「MV2ConfigBack.ini」で保存されます。\r\n";
inline const std::string kImportQuestion =
    "以前の設定ファイルが見つかりました。\r\n　　共通する設定を引き継ぎますか？";
inline const std::string kFolderRepaired =
    "時給記録フォルダが不正のため\r\nデフォルトフォルダに変更しました。";
inline const std::string kScreenTitle = "検査領域追従選択";
inline const std::string kNotice =
    "\r\n※注意！ Windowsの環境により逆を選択したほうが良い場合もあります。";

inline std::string screenQuestion(const std::string& target) {
    return target +
           "をフルスクリーンでプレイするときは「はい」を、\r\nウィンドウモードでプレイする場合は「"
           "いいえ」を選択してください。";
}
inline std::string targetQuestion(const std::string& name) {
    return "ターゲットは " + name + " でよろしいいですか？";
}

}  // namespace mv::test
