-- SPDX-License-Identifier: MIT
-- Cutting data per material group, grade and application area, derived from reference speeds.
-- Sources and units: README.md.

-- Reference cutting speeds (m/min) of a general-purpose coated carbide grade with coolant, at the
-- group's nominal hardness and 15 min tool life: turning at 0.2 mm chip thickness, milling at
-- 0.15 mm chip thickness with half the cutter in cut, drilling the middle of the recommended range,
-- threading.
CREATE TEMP TABLE group_speed (code TEXT PRIMARY KEY, turning REAL, milling REAL, drilling REAL, threading REAL);
INSERT INTO group_speed VALUES
  ('11.10', 320, 300, 140, 200),
  ('11.20', 280, 260, 120, 180),
  ('11.30', 240, 230, 105, 160),
  ('12.10', 250, 230, 110, 160),
  ('12.20', 190, 180, 85, 130),
  ('13.10', 180, 160, 75, 120),
  ('13.20', 220, 200, 90, 150),
  ('21.10', 190, 180, 70, 130),
  ('21.20', 140, 120, 50, 100),
  ('21.30', 170, 160, 65, 120),
  ('31.10', 280, 260, 120, 150),
  ('32.10', 260, 230, 110, 150),
  ('32.20', 200, 180, 90, 120),
  ('33.10', 180, 160, 80, 110),
  ('41.10', 1200, 900, 300, 350),
  ('41.72', 1000, 750, 250, 300),
  ('41.86', 800, 600, 200, 250),
  ('42.10', 400, 350, 150, 200),
  ('51.10', 70, 60, 25, 40),
  ('52.10', 55, 45, 20, 30),
  ('52.20', 40, 35, 15, 25),
  ('57.19', 60, 55, 30, 45),
  ('61.10', 80, 90, 30, 50),
  ('61.20', 60, 60, 20, 35);

-- How each ISO group is machined: dry speed as a share of the wet one, whether wet data are given
-- (cast iron and hardened steel are cut dry), and the largest infeed per thread pass (mm).
CREATE TEMP TABLE class_rule (iso TEXT PRIMARY KEY, dry REAL, wet INTEGER, hmax REAL);
INSERT INTO class_rule VALUES
  ('P', 0.9, 1, 0.20), ('M', 0.85, 1, 0.15), ('K', 1.0, 0, 0.25),
  ('N', 0.8, 1, 0.30), ('S', 0.7, 1, 0.10), ('H', 1.0, 0, 0.08);

-- Grades per area: the ISO groups they serve (or one group alone), their speed as a share of the
-- reference, the shape of the speed law (VCA, VCB; for milling VCB is Cvc), tool life and its
-- exponent, and the share of the group's largest thread infeed (Null: no limit).
CREATE TEMP TABLE grade (
  area TEXT, grade TEXT, classes TEXT, only_group TEXT, factor REAL, vca REAL, vcb REAL,
  tlife REAL, alpha REAL, hmax REAL);
INSERT INTO grade VALUES
  -- turning
  ('VN', 'TC10', 'PKH',   NULL, 1.15, -0.08, -0.35, 15, 0.25, NULL),
  ('VN', 'TC20', 'PMK',   NULL, 1.00, -0.08, -0.35, 15, 0.25, NULL),
  ('VN', 'TP20', 'MSN',   NULL, 1.00, -0.08, -0.35, 15, 0.25, NULL),
  ('VN', 'TK10', 'K',     NULL, 1.10, -0.08, -0.35, 15, 0.25, NULL),
  ('VN', 'TU10', 'NS',    NULL, 1.00, -0.05, -0.30, 15, 0.20, NULL),
  ('VN', 'TB10', 'H',     NULL, 2.00, 0,     -0.20, 0,  0.40, NULL),
  ('VH', 'TC30', 'PM',    NULL, 0.85, -0.08, -0.35, 15, 0.22, NULL),
  ('VH', 'TP30', 'PM',    NULL, 0.80, -0.08, -0.35, 15, 0.22, NULL),
  -- parting and grooving, profiling with grooving inserts
  ('VG', 'GC20', 'PMK',   NULL, 0.75, -0.06, -0.30, 15, 0.25, NULL),
  ('VG', 'GP25', 'MSN',   NULL, 0.70, -0.06, -0.30, 15, 0.25, NULL),
  ('VG', 'GU10', 'N',     NULL, 0.85, -0.05, -0.28, 15, 0.20, NULL),
  -- threading
  ('VX', 'XC20', 'PMKH',  NULL, 1.00, NULL,  NULL,  15, 0.25, 1.0),
  ('VX', 'XP25', 'PMSNH', NULL, 0.90, NULL,  NULL,  15, 0.25, 0.8),
  ('VX', 'XU10', 'NK',    NULL, 1.00, NULL,  NULL,  15, 0.25, NULL),
  -- milling
  ('ZQ', 'MC20', 'PK',    NULL, 1.00, NULL,  -0.30, 15, 0.25, NULL),
  ('ZQ', 'MC30', 'PM',    NULL, 0.85, NULL,  -0.30, 15, 0.25, NULL),
  ('ZQ', 'MP25', 'PMSHN', NULL, 1.00, NULL,  -0.25, 15, 0.25, NULL),
  ('ZQ', 'MK15', 'K',     NULL, 1.10, NULL,  -0.30, 15, 0.25, NULL),
  ('ZQ', 'MU10', 'N',     NULL, 1.00, NULL,  -0.20, 15, 0.25, NULL),
  ('ZQ', 'MP25', '',      '31.10', 1.00, NULL, -0.25, 15, 0.25, NULL),
  -- solid carbide drills, internal coolant
  ('QV', 'DS10', 'PKNH',  NULL, 1.00, -0.08, -0.35, 15, 0.25, NULL),
  ('QV', 'DS20', 'PMS',   NULL, 0.95, -0.08, -0.35, 15, 0.25, NULL),
  ('QV', 'W64E', 'PMK',   NULL, 1.05, -0.08, -0.35, 15, 0.25, NULL),
  -- solid carbide drills, external coolant
  ('QH', 'DS10', 'PKN',   NULL, 0.85, -0.08, -0.35, 15, 0.25, NULL),
  ('QH', 'DH20', 'PMKS',  NULL, 0.80, -0.08, -0.35, 15, 0.25, NULL),
  -- drills with exchangeable tips
  ('QN', '6815', 'PMK',   NULL, 1.00, -0.08, -0.35, 15, 0.25, NULL),
  ('QN', 'R57K', 'PK',    NULL, 1.10, -0.08, -0.35, 15, 0.25, NULL),
  ('QN', 'DN20', 'PMKNS', NULL, 0.95, -0.08, -0.35, 15, 0.25, NULL),
  -- indexable insert drills
  ('QXE', 'DX10', 'N',    NULL, 1.50, -0.08, -0.35, 15, 0.25, NULL),
  ('QXE', 'DX20', 'PKN',  NULL, 1.60, -0.08, -0.35, 15, 0.25, NULL),
  ('QXE', 'DX30', 'PMSN', NULL, 1.40, -0.08, -0.35, 15, 0.25, NULL),
  ('QXE', 'DX40', 'PMK',  NULL, 1.20, -0.08, -0.35, 15, 0.25, NULL),
  -- deep-hole drills
  ('QY', 'DY20', 'PMK',   NULL, 0.90, -0.08, -0.35, 15, 0.25, NULL),
  ('QY', 'DY30', 'PMS',   NULL, 0.80, -0.08, -0.35, 15, 0.25, NULL),
  ('QY', '692',  'PK',    NULL, 0.95, -0.08, -0.35, 15, 0.25, NULL),
  ('Q4', 'D420', 'PMKN',  NULL, 1.00, -0.08, -0.35, 15, 0.25, NULL),
  ('Q4', 'D430', 'PMS',   NULL, 0.90, -0.08, -0.35, 15, 0.25, NULL),
  ('QZ', 'DZ20', 'PMK',   NULL, 1.00, -0.08, -0.35, 15, 0.25, NULL),
  ('QZ', 'DZ30', 'PMSN',  NULL, 0.90, -0.08, -0.35, 15, 0.25, NULL);

-- Each grade row with the reference speed of its process and the chip thickness the law is fitted at.
CREATE TEMP VIEW grade_speed AS
SELECT d.QRG_ID, d.ISO_Area AS iso, g.*, c.dry, c.wet, c.hmax AS class_hmax,
       CASE
         WHEN g.area IN ('VN', 'VH', 'VG') THEN s.turning
         WHEN g.area = 'VX' THEN s.threading
         WHEN g.area = 'ZQ' THEN s.milling
         ELSE s.drilling
       END * g.factor AS speed,
       CASE WHEN g.area IN ('VN', 'VH') THEN 0.2 ELSE 0.1 END AS hex
FROM grade AS g
  JOIN rwkl_tblMaterial_Data AS d
    ON (g.only_group IS NULL AND instr(g.classes, d.ISO_Area) > 0) OR g.only_group = d.QRG_Name
  JOIN group_speed AS s ON s.code = d.QRG_Name
  JOIN class_rule AS c ON c.iso = d.ISO_Area;

-- Turning, grooving and drilling: the law through the reference speed at the reference chip thickness.
INSERT INTO rwkl_tblCutting_Speed
  (QRG_ID, Grade_ID, Area, VCA_dry, VCB_dry, VCC_dry, VCA_wet, VCB_wet, VCC_wet, TLIFE, ALPHA, HMAX, VCIN, VCAX)
SELECT QRG_ID, grade, area,
       vca, vcb, round(log10(speed * dry) - vcb * log10(hex) - vca * log10(hex) * log10(hex), 4),
       CASE WHEN wet THEN vca END, CASE WHEN wet THEN vcb END,
       CASE WHEN wet THEN round(log10(speed) - vcb * log10(hex) - vca * log10(hex) * log10(hex), 4) END,
       tlife, alpha, NULL,
       CASE WHEN area LIKE 'Q%' THEN round(speed * 0.75) END,
       CASE WHEN area LIKE 'Q%' THEN round(speed * 1.25) END
FROM grade_speed WHERE area NOT IN ('VX', 'ZQ');

-- Threading: the speed alone, and the largest infeed per pass.
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCC_dry, VCC_wet, TLIFE, ALPHA, HMAX)
SELECT QRG_ID, grade, area, round(log10(speed * dry), 4), CASE WHEN wet THEN round(log10(speed), 4) END,
       tlife, alpha, round(class_hmax * hmax, 3)
FROM grade_speed WHERE area = 'VX';

-- Milling: Vc0 such that exp(Cvc * hex * ae / sqrt(Dap)) * Vc0 gives the reference speed with
-- hex 0.15 mm and ae = Dap / 2 = 40 mm, that is exp(Cvc * 0.15 * 40 / sqrt(80)) * Vc0. Milling
-- data are dry data.
INSERT INTO rwkl_tblCutting_Speed (QRG_ID, Grade_ID, Area, VCA_dry, VCB_dry, TLIFE, ALPHA)
SELECT QRG_ID, grade, area, round(speed / exp(vcb * 0.15 * 40 / sqrt(80))), vcb, tlife, alpha
FROM grade_speed WHERE area = 'ZQ';

-- A milling grade without speed data for one group: the milling grade list leaves it out.
UPDATE rwkl_tblCutting_Speed SET VCA_dry = NULL
WHERE Area = 'ZQ' AND Grade_ID = 'MP25' AND QRG_ID = (SELECT QRG_ID FROM rwkl_tblMaterial_Data WHERE QRG_Name = '31.10');

-- Insert geometries: fine boring grades, and the grades of the indexable insert drill (DX10 has none).
INSERT INTO GeometryGrade (Grade, Geom) VALUES
  ('TC10', 'PF'), ('TC10', 'WF'), ('TC20', 'PF'), ('TC20', 'PM'), ('TP20', 'PF'), ('TP20', 'PM'),
  ('TK10', 'PM'), ('TU10', 'PF'), ('TB10', 'WF'), ('TC30', 'PM');
INSERT INTO GeometryGradeQuenby (Grade_ID, Geom) VALUES
  ('DX20', 'KF'), ('DX20', 'KJ'), ('DX30', 'KJ'), ('DX30', 'YH'), ('DX40', 'KF'), ('DX40', 'KJ'), ('DX40', 'YH');
