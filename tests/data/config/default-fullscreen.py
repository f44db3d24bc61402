#!/usr/bin/env python3
"""Writes default-fullscreen.ini: the configuration file of a reset in full-screen mode, built
from the file format's written rules alone (not by the program), in code page 932 with CR LF.
Line 1 is the tests' title and line 8 holds @PROGRAM_FOLDER@, which the tests replace."""


def fv(x, width=8, pad=1):
    t = ("True" if x else "False") if isinstance(x, bool) else str(x)
    f = " " + t.rjust(width - pad - 1)
    d = (width - pad) - len(f)
    return f + " " * max(pad - d, 1)


gap = "," + " " * 10
lines = ["Mirvalto Test Title"]
areas = [(53, 4, 30, 9), (293, 552, 38, 11), (619, 379, 74, 11)]
names = ["Lv", "Exp", "マネー"]
for k, (a, n) in enumerate(zip(areas, names)):
    lines.append(",".join(fv(v) for v in a) + f", {n}キャプチャ領域({k + 1})、開始座標とサイズ")
lines += [
    fv(True) + gap + "自動開始フラグ",
    fv(6) + gap + "キャプチャインターバル(分)",
    fv(0) + gap + "キャプチャ時に音を鳴らす",
    "@PROGRAM_FOLDER@ , 給与明細 , 時給ファイル保存場所",
    fv(False) + gap + "時給ファイルをCSVで保存する",
    fv(True) + gap + "時給記録ファイルを一ヶ月追記する",
    fv(0) + gap + "ラグキャンセル時間(ｍ秒)",
    fv(15) + gap + "起動時にKARVU起動確認遅延時間(秒)",
]
for i in (1, 2):
    lines.append(fv(False) + ", " + " ," + " " * 7 + f"アプリケーション{i}を自動起動させるかと、そのファイルパス")
lines += [
    fv(15) + gap + "アプリケーション2を自動起動させる遅延時間(秒)",
    fv(False) + "," + fv(1000) + gap + "撮影チェックを実行するかどうかと、撮影チェックインターバル(m秒)",
    fv(".png") + gap + "画像ファイルの保存拡張子",
    fv(False) + "," + fv(500) + gap + "マウスボタンジェスチャを監視するかどうかと、ジェスチャ入力待ち時間(m秒)",
    fv(False) + "," + fv(1500, 1, 0) + ", お金の時給を監視するかどうかと、お金を認識するときの待機時間(m秒)",
    fv(True) + "," + fv(20) + "," + fv(10) + ", グラフを表示するかどうかと、グラフ時間軸データ数、グラフの平均化データ数",
]
patterns = [
    ("0000007C00820082007C0000", "01FC0202020201FC", "000001FC0202020201FC"),
    ("00000000000400FE00000000", "0000000403FE0000", "00000000000403FE0000"),
    ("000000C400A20092008C0000", "030C02C20222021C", "0000030C02C20222021C"),
    ("0000004400920092006C0000", "018C0222022201DC", "0000018C0222022201DC"),
    ("000000600058004600FE0040", "00B0008C03FE0080", "00C000B0008C03FE0080"),
    ("0000004E008A008A00720000", "01BE0212021201E2", "000001BE0212021201E2"),
    ("0000007C0092009200640000", "01FC0222022201CC", "000001FC0222022201CC"),
    ("0000000200E2001A00060000", "000203820072000E", "0000000203820072000E"),
    ("0000006C00920092006C0000", "01DC0222022201DC", "000001DC0222022201DC"),
    ("0000004C00920092007C0000", "019C0222022201FC", "0000019C0222022201FC"),
    ("000000000000000000000000", "030600C901B6024C", "00000000000000000000"),
]
threshold, mask, size = [123, 120, 215], [-1, 129, -1], [(6, 9), (4, 11), (5, 11)]
for k in range(3):
    lines.append(fv(threshold[k]) + "," + fv(mask[k]) + f", 画像２値化境界値とマスク値{k + 1}")
    lines.append(fv(size[k][0]) + "," + fv(size[k][1]) + ", 基準画像サイズ")
    for g in range(11):
        lines.append(patterns[g][k] + "  , " + f"基準パターン画像変換文字列{k + 1}{g:02d}")
lines.append("KARVU Client 2.0     , 検索ウィンドウ名")
assert len(lines) == 60
with open("default-fullscreen.ini", "wb") as out:
    out.write(("\r\n".join(lines) + "\r\n\r\n").encode("cp932"))
