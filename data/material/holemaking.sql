-- SPDX-License-Identifier: MIT
-- Holemaking capacity: diameter and feed ranges per product family, area and material group, and
-- the indexed-drill tables for the groups the capacity table does not cover. Sources: README.md.

INSERT INTO rwkl_tblVeltrane_Area (VeltraneArea_ID, Area) VALUES
  (1, 'QV'), (2, 'QN'), (3, 'QXE'), (4, 'QH'), (5, 'QY'), (6, 'Q4'), (7, 'QZ');

-- Product families: 7361 and 7362 hold the tips of grade 6815, 7388 those of grade R57K.
INSERT INTO rwkl_tblProdfam_MorvexArea (Prodfam_ID, VeltraneArea_ID) VALUES
  (7310, 1), (7320, 4), (7361, 2), (7362, 2), (7388, 2), (7390, 2), (7401, 3), (7510, 5), (7520, 6), (7530, 7);

-- Feed at 1 mm diameter (mm/rev) per ISO group; a drill of diameter D feeds c * k * D^e.
CREATE TEMP TABLE class_feed (iso TEXT PRIMARY KEY, c REAL);
INSERT INTO class_feed VALUES ('P', 0.05), ('M', 0.04), ('K', 0.06), ('N', 0.07), ('S', 0.03), ('H', 0.025);

-- Diameter bands (mm) of the product families, with the family's feed factor k, diameter exponent
-- e and the ISO groups its capacity rows cover.
CREATE TEMP TABLE family_band (family INTEGER, dmin REAL, dmax REAL, k REAL, e REAL, classes TEXT);
INSERT INTO family_band VALUES
  (7310, 3, 6, 1.0, 0.6, 'PMK'), (7310, 6, 12, 1.0, 0.6, 'PMK'), (7310, 12, 20, 1.0, 0.6, 'PMK'),
  (7320, 3, 6, 0.9, 0.6, 'PMK'), (7320, 6, 12, 0.9, 0.6, 'PMK'), (7320, 12, 20, 0.9, 0.6, 'PMK'),
  (7361, 10, 16, 1.0, 0.6, 'PMK'), (7362, 16, 26, 1.0, 0.6, 'PMK'),
  (7388, 12, 26, 1.05, 0.6, 'PK'),
  (7390, 10, 18, 0.95, 0.6, 'PMK'), (7390, 18, 26, 0.95, 0.6, 'PMK'),
  (7401, 12, 20, 1.0, 0.2, 'K'), (7401, 20, 35, 1.0, 0.2, 'K'), (7401, 35, 60, 1.0, 0.2, 'K'),
  (7510, 15.6, 25, 1.0, 0.4, 'PMK'), (7510, 25, 43, 1.0, 0.4, 'PMK'), (7510, 43, 65, 1.0, 0.4, 'PMK'),
  (7520, 25, 43, 1.0, 0.4, 'PMK'), (7520, 43, 65, 1.0, 0.4, 'PMK'),
  (7530, 18.4, 30, 1.0, 0.4, 'PMK'), (7530, 30, 65, 1.0, 0.4, 'PMK');

-- Capacity rows for the groups that have cutting data in the family's area: the feed at the middle
-- of the band, from 75 % to 125 %.
INSERT INTO rwkl_tblInsert_Capacity_DrillBrazed (Prodfam_ID, QRG_ID, DMIN, DMAX, SZIN, SZAX)
SELECT f.family, d.QRG_ID, f.dmin, f.dmax,
       round(0.75 * c.c * f.k * pow((f.dmin + f.dmax) / 2, f.e), 2),
       round(1.25 * c.c * f.k * pow((f.dmin + f.dmax) / 2, f.e), 2)
FROM family_band AS f
  JOIN rwkl_tblMaterial_Data AS d ON instr(f.classes, d.ISO_Area) > 0
  JOIN class_feed AS c ON c.iso = d.ISO_Area
WHERE EXISTS (
  SELECT 1 FROM rwkl_tblCutting_Speed AS s
    JOIN rwkl_tblVeltrane_Area AS a ON a.Area = s.Area
    JOIN rwkl_tblProdfam_MorvexArea AS p ON p.VeltraneArea_ID = a.VeltraneArea_ID
  WHERE s.QRG_ID = d.QRG_ID AND p.Prodfam_ID = f.family);

-- Diameter bands of the areas for the indexed-drill tables.
CREATE TEMP TABLE area_band (area TEXT, dmin REAL, dmax REAL, e REAL);
INSERT INTO area_band VALUES
  ('QV', 3, 6, 0.6), ('QV', 6, 12, 0.6), ('QV', 12, 20, 0.6),
  ('QH', 3, 6, 0.6), ('QH', 6, 12, 0.6), ('QH', 12, 20, 0.6),
  ('QN', 10, 18, 0.6), ('QN', 18, 26, 0.6),
  ('QXE', 12, 20, 0.2), ('QXE', 20, 35, 0.2), ('QXE', 35, 60, 0.2),
  ('QY', 15.6, 25, 0.4), ('QY', 25, 43, 0.4), ('QY', 43, 65, 0.4),
  ('Q4', 25, 43, 0.4), ('Q4', 43, 65, 0.4),
  ('QZ', 18.4, 30, 0.4), ('QZ', 30, 65, 0.4);

-- Groups with cutting data in an area but no capacity row there.
CREATE TEMP VIEW uncovered AS
SELECT DISTINCT d.QRG_ID, d.QRG_Name, d.ISO_Area, s.Area
FROM rwkl_tblCutting_Speed AS s JOIN rwkl_tblMaterial_Data AS d ON d.QRG_ID = s.QRG_ID
WHERE s.Area LIKE 'Q%' AND NOT EXISTS (
  SELECT 1 FROM rwkl_tblInsert_Capacity_DrillBrazed AS k
    JOIN rwkl_tblProdfam_MorvexArea AS p ON p.Prodfam_ID = k.Prodfam_ID
    JOIN rwkl_tblVeltrane_Area AS a ON a.VeltraneArea_ID = p.VeltraneArea_ID
  WHERE k.QRG_ID = d.QRG_ID AND a.Area = s.Area);

INSERT INTO fn_DrillIndexed (Dc_min, Dc_max, QRG_Name, Area, fn_min, fn_max)
SELECT b.dmin, b.dmax, u.QRG_Name, u.Area,
       round(0.75 * c.c * pow((b.dmin + b.dmax) / 2, b.e), 2),
       round(1.25 * c.c * pow((b.dmin + b.dmax) / 2, b.e), 2)
FROM uncovered AS u JOIN area_band AS b ON b.area = u.Area JOIN class_feed AS c ON c.iso = u.ISO_Area
WHERE u.Area <> 'QXE';

-- The indexable insert drill per insert geometry: KF light cutting, KJ general, YH strong edge.
CREATE TEMP TABLE geometry_feed (geom TEXT PRIMARY KEY, k REAL);
INSERT INTO geometry_feed VALUES ('KF', 0.8), ('KJ', 1.0), ('YH', 1.2);

INSERT INTO fn_DrillIndexedQuenby (Dc_min, Dc_max, QRG_Name, Area, Geom, fn_min, fn_max)
SELECT b.dmin, b.dmax, u.QRG_Name, u.Area, g.geom,
       round(0.75 * c.c * g.k * pow((b.dmin + b.dmax) / 2, b.e), 3),
       round(1.25 * c.c * g.k * pow((b.dmin + b.dmax) / 2, b.e), 3)
FROM uncovered AS u JOIN area_band AS b ON b.area = u.Area JOIN class_feed AS c ON c.iso = u.ISO_Area
  CROSS JOIN geometry_feed AS g
WHERE u.Area = 'QXE';
