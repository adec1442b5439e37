// SPDX-License-Identifier: MIT
// Every text id that the windows' descriptions name has its row, so that the database is whole before the
// windows that use them are built.
#include <gtest/gtest.h>

#include <map>

#include "tests/data/lang/LangDbReader.h"

namespace {

// Taken once from the descriptions of all windows and messages: tags, captions, tool tips, menu items,
// header markers and message texts. Numbers that are sizes or places (1005, 1260, 1275) are not ids.
constexpr int kNamedTextIds[] = {
    1000, 1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009, 1010, 1012, 1013, 1014, 1015, 1017, 1018, 1019,
    1020, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037,
    1038, 1039, 1041, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056,
    1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1066, 1067, 1068, 1069, 1070, 1072, 1073, 1074, 1075,
    1076, 1077, 1078, 1079, 1080, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089, 1090, 1091, 1092, 1093,
    1094, 1095, 1096, 1097, 1098, 1099, 1100, 1101, 1102, 1103, 1104, 1106, 1107, 1108, 1109, 1110, 1111,
    1114, 1115, 1116, 1119, 1121, 1122, 1124, 1126, 1129, 1130, 1132, 1133, 1135, 1136, 1137, 1140, 1141,
    1142, 1143, 1144, 1145, 1146, 1147, 1148, 1149, 1150, 1151, 1152, 1153, 1154, 1155, 1156, 1158, 1159,
    1160, 1161, 1162, 1163, 1164, 1165, 1166, 1167, 1168, 1169, 1170, 1171, 1174, 1175, 1176, 1177, 1178,
    1179, 1180, 1181, 1182, 1183, 1184, 1185, 1186, 1187, 1188, 1189, 1192, 1193, 1194, 1195, 1196, 1197,
    1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214,
    1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228, 1229, 1230, 1231,
    1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1242, 1243, 1244, 1245, 1246, 1247, 1248, 1250, 1251,
    1252, 1253, 1254, 1255, 1256, 1257, 1258, 1259, 1261, 1262, 1263, 1264, 1265, 1266, 1268, 1284,
};

TEST(NamedTextIds, EachHasATextInEveryLanguage) {
  langdb::LangDbReader db(langdb::builtLangDbPath());
  ASSERT_TRUE(db.isOpen()) << db.error();
  const std::map<int, langdb::TextRow> rows = db.rowsByTextId();
  for (int textId : kNamedTextIds) EXPECT_EQ(langdb::missingTexts(rows, textId), "") << "text id " << textId;
}

}  // namespace
