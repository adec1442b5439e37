-- SPDX-License-Identifier: MIT
-- Hardness conversion for unalloyed and low-alloy steels, after the published conversion tables:
-- Brinell (HB), Vickers (HV), Rockwell C (HRC), Shore scleroscope (HS); tensile strength follows
-- as about 3.2 N/mm2 per HV up to 650 HV and is not converted above. Null where a scale does not
-- reach or is not tabulated.
INSERT INTO Hardness (Brinell, Vickers, Rockwell, Shore) VALUES
  (80, 84, NULL, NULL), (90, 95, NULL, NULL), (100, 105, NULL, NULL), (110, 116, NULL, NULL),
  (120, 126, NULL, 18), (130, 137, NULL, 20), (140, 147, NULL, 21), (150, 158, NULL, 23),
  (160, 168, NULL, 24), (170, 179, NULL, 26), (180, 189, NULL, 27), (190, 200, NULL, 29),
  (200, 210, NULL, 30), (210, 221, NULL, 32), (226, 238, 20, 34), (237, 248, 22, 35),
  (247, 260, 24, 37), (258, 272, 26, 38), (271, 286, 28, 41), (286, 302, 30, 42),
  (301, 318, 32, 44), (319, 336, 34, 47), (336, 354, 36, 49), (353, 372, 38, 51),
  (371, 392, 40, 54), (390, 412, 42, 56), (409, 434, 44, 58), (432, 458, 46, 62),
  (455, 484, 48, 64), (481, 513, 50, 67), (512, 544, 52, 69), (543, 577, 54, 72),
  (577, 613, 56, 75), (615, 653, 58, 78), (654, 697, 60, 81), (NULL, 746, 62, 85),
  (NULL, 800, 64, 88), (NULL, 865, 66, 92), (NULL, 940, 68, 97);

UPDATE Hardness SET Tensile = round(3.2 * Vickers / 5) * 5 WHERE Vickers <= 650;
