#pragma once

namespace mv {

// The text of `mirvalto --help`, also printed after a command line the program cannot run.
// Each command of the command line has its paragraph here.
inline constexpr const char* kUsage =
    "usage: mirvalto [--home DIR] [-V|--version] [-h|--help]\n"
    "  --home DIR     the program's folder (it must exist): configuration, debug log and the\n"
    "                 default save folder. Without it: the folder of the executable where\n"
    "                 that can be written, otherwise $XDG_DATA_HOME/mirvalto\n"
    "                 (~/.local/share/mirvalto), made at the first start\n"
    "  -V, --version  print the version and exit\n"
    "  -h, --help     print this text and exit\n"
    "\n"
    "       mirvalto --read [--home DIR] [--dump]\n"
    "  reads the game window once with the folder's configuration and prints level, exp and\n"
    "  money (--dump: also each area's pattern text); exit 0 all read, 1 a reading failed,\n"
    "  2 no game window\n"
    "\n"
    "       mirvalto --learn LEVEL EXP MONEY [--home DIR]\n"
    "  learns the game's digits from the three values it shows now, typed as shown (e.g.\n"
    "  --learn 125 56.78% 1,234,567), and keeps the patterns of each area that then reads its\n"
    "  value; it prints what was learned and what is still unknown, so run it again with other\n"
    "  values until every digit is known; exit 0 all areas learned, 1 an area unchanged (the\n"
    "  reason is printed), 2 no game window, 3 bad arguments\n"
    "\n"
    "       mirvalto --history [--home DIR]\n"
    "  sums the rate logs of the save folder by day and prints one tab-separated line per day\n"
    "  (date, minutes, exp %, levels, money) under a header; lines that are not records are\n"
    "  counted on standard error; exit 0 printed, 1 no rate log, 3 bad arguments\n"
    "\n"
    "       mirvalto --locate LEVEL EXP MONEY [--home DIR]\n"
    "  finds the three capture areas in the game window from the values it shows now, typed\n"
    "  as for --learn (MONEY \"-\" while MoneyScan is off), and writes the areas found elsewhere\n"
    "  into the configuration; where a number is shown twice the place nearest the current\n"
    "  area is taken; exit 0 all areas found, 1 an area not found (the reason is printed),\n"
    "  2 no game window, 3 bad arguments\n";

}  // namespace mv
