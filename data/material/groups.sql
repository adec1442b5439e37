-- SPDX-License-Identifier: MIT
-- Material groups of the six ISO application groups with their cutting-force and hardness-correction
-- coefficients, and the main groups. Sources and units: README.md.
--
-- kc11 and mc: specific cutting force at 1 mm chip thickness and its exponent; Kc, the force at
-- 0.4 mm, follows as kc11 * 0.4^-mc. Bvc and Bks give how strongly speed and force follow the
-- hardness; Avc and Aks are chosen so that both corrections are 1 at the group's nominal value.
WITH g(id, code, iso, nominal, unit, property, kc11, mc, bvc, bks) AS (VALUES
  (1,  '11.10', 'P', 125, 'HB',    'Hardness',         1500, 0.25, -0.7, 0.3),
  (2,  '11.20', 'P', 180, 'HB',    'Hardness',         1600, 0.25, -0.7, 0.3),
  (3,  '11.30', 'P', 230, 'HB',    'Hardness',         1700, 0.25, -0.7, 0.3),
  (4,  '12.10', 'P', 190, 'HB',    'Hardness',         1700, 0.25, -0.7, 0.3),
  (5,  '12.20', 'P', 300, 'HB',    'Hardness',         1950, 0.25, -0.7, 0.3),
  (6,  '13.10', 'P', 220, 'HB',    'Hardness',         1950, 0.25, -0.7, 0.3),
  (7,  '13.20', 'P', 200, 'HB',    'Hardness',         1800, 0.21, -0.7, 0.3),
  (8,  '21.10', 'M', 180, 'HB',    'Hardness',         2000, 0.21, -0.8, 0.3),
  (9,  '21.20', 'M', 260, 'HB',    'Hardness',         2250, 0.21, -0.8, 0.3),
  (10, '21.30', 'M', 180, 'HB',    'Hardness',         1950, 0.21, -0.8, 0.3),
  (11, '31.10', 'K', 200, 'HB',    'Hardness',         1100, 0.28, -0.6, 0.3),
  (12, '32.10', 'K', 160, 'HB',    'Hardness',         1050, 0.28, -0.6, 0.3),
  (13, '32.20', 'K', 250, 'HB',    'Hardness',         1300, 0.28, -0.6, 0.3),
  (14, '33.10', 'K', 220, 'HB',    'Hardness',         1200, 0.28, -0.6, 0.3),
  (15, '41.10', 'N', 60,  'HB',    'Hardness',         500,  0.25, -0.4, 0.2),
  (16, '41.72', 'N', 100, 'HB',    'Hardness',         800,  0.25, -0.4, 0.2),
  (17, '41.86', 'N', 75,  'HB',    'Hardness',         750,  0.25, -0.4, 0.2),
  (18, '42.10', 'N', 90,  'HB',    'Hardness',         700,  0.27, -0.4, 0.2),
  (19, '51.10', 'S', 200, 'HB',    'Hardness',         2400, 0.25, -0.9, 0.3),
  (20, '52.10', 'S', 250, 'HB',    'Hardness',         2650, 0.25, -0.9, 0.3),
  (21, '52.20', 'S', 350, 'HB',    'Hardness',         2900, 0.25, -0.9, 0.3),
  (22, '57.19', 'S', 950, 'N/mm2', 'Tensile strength', 1450, 0.23, -0.9, 0.3),
  (23, '61.10', 'H', 50,  'HRC',   'Hardness',         3400, 0.25, -1.6, 0.5),
  (24, '61.20', 'H', 60,  'HRC',   'Hardness',         4100, 0.25, -1.6, 0.5)
)
INSERT INTO rwkl_tblMaterial_Data
  (QRG_ID, QRG_Name, ISO_Area, HBnom, Unit, Properties, Kc, Kcm, Alfas, Avc, Bvc, Aks, Bks)
SELECT id, code, iso, nominal, unit, property, round(kc11 * pow(0.4, -mc)), kc11, mc,
       pow(nominal, -bvc), bvc, pow(nominal, -bks), bks
FROM g;

-- Main groups: 1 unalloyed steel, 2 low-alloy steel, 3 high-alloy steel, 4 stainless steel,
-- 5 cast iron, 6 non-ferrous metals, 7 heat-resistant alloys and titanium, 8 hardened materials,
-- 9 titanium alloys (the titanium group also belongs to 7).
WITH m(main, code) AS (VALUES
  (1, '11.10'), (1, '11.20'), (1, '11.30'),
  (2, '12.10'), (2, '12.20'),
  (3, '13.10'), (3, '13.20'),
  (4, '21.10'), (4, '21.20'), (4, '21.30'),
  (5, '31.10'), (5, '32.10'), (5, '32.20'), (5, '33.10'),
  (6, '41.10'), (6, '41.72'), (6, '41.86'), (6, '42.10'),
  (7, '51.10'), (7, '52.10'), (7, '52.20'), (7, '57.19'),
  (8, '61.10'), (8, '61.20'),
  (9, '57.19')
)
INSERT INTO rwkl_tblMaterial_QRGM (QRGM_ID, QRG_ID)
SELECT m.main, d.QRG_ID FROM m JOIN rwkl_tblMaterial_Data AS d ON d.QRG_Name = m.code;
