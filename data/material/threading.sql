-- SPDX-License-Identifier: MIT
-- Thread profiles, their names in the twelve languages, their pictures and the recommended infeeds.
-- Sources and units: README.md.

INSERT INTO rwkl_tblThreadProfile (Thread_Profile_ID, Description, Standard) VALUES
  ('MM', 'ISO metric', 'M'),
  ('UN', 'Unified inch (UN)', 'I'),
  ('WH', 'Whitworth (BSW)', 'I'),
  ('TR', 'Trapezoidal', 'M'),
  ('NPT', 'NPT taper pipe', 'I');

INSERT INTO Thread_Profile_to_Image (Thread_Profile_ID, description, image) VALUES
  ('MM', 9001, 'profile_mm.gif'),
  ('UN', 9002, 'profile_un.gif'),
  ('WH', 9003, 'profile_wh.gif'),
  ('TR', 9004, 'profile_tr.gif'),
  ('NPT', 9005, 'profile_npt.gif');

-- The Whitworth profile has no Finnish name: that list shows its description. Names fit the thread
-- choice's column of 2000 twips, also in bold.
INSERT INTO rwkl_tblInfoType_Text (Element_ID, Lang_ID, Text) VALUES
  (9001, 'ENG', 'ISO metric'), (9001, 'FRE', 'Métrique ISO'), (9001, 'SWE', 'ISO metrisk'),
  (9001, 'GER', 'Metrisch ISO'), (9001, 'POR', 'Métrica ISO'), (9001, 'DAN', 'ISO metrisk'),
  (9001, 'DUT', 'Metrisch ISO'), (9001, 'SPA', 'Métrica ISO'), (9001, 'POL', 'Metryczny ISO'),
  (9001, 'ITA', 'Metrica ISO'), (9001, 'CZE', 'Metrický ISO'), (9001, 'FIN', 'ISO-metrinen'),
  (9002, 'ENG', 'Unified inch (UN)'), (9002, 'FRE', 'Unifiée (UN)'), (9002, 'SWE', 'Unified tum (UN)'),
  (9002, 'GER', 'Unified Zoll (UN)'), (9002, 'POR', 'Rosca unificada (UN)'), (9002, 'DAN', 'Unified tomme (UN)'),
  (9002, 'DUT', 'Unified inch (UN)'), (9002, 'SPA', 'Rosca unificada (UN)'), (9002, 'POL', 'Calowy Unified (UN)'),
  (9002, 'ITA', 'Unificata (UN)'), (9002, 'CZE', 'Palcový Unified (UN)'), (9002, 'FIN', 'Unified-tuuma (UN)'),
  (9003, 'ENG', 'Whitworth (BSW)'), (9003, 'FRE', 'Whitworth (BSW)'), (9003, 'SWE', 'Whitworth (BSW)'),
  (9003, 'GER', 'Whitworth (BSW)'), (9003, 'POR', 'Whitworth (BSW)'), (9003, 'DAN', 'Whitworth (BSW)'),
  (9003, 'DUT', 'Whitworth (BSW)'), (9003, 'SPA', 'Whitworth (BSW)'), (9003, 'POL', 'Whitwortha (BSW)'),
  (9003, 'ITA', 'Whitworth (BSW)'), (9003, 'CZE', 'Whitworthův (BSW)'),
  (9004, 'ENG', 'Trapezoidal'), (9004, 'FRE', 'Trapézoïdal'), (9004, 'SWE', 'Trapetsgänga'),
  (9004, 'GER', 'Trapezgewinde'), (9004, 'POR', 'Trapezoidal'), (9004, 'DAN', 'Trapezgevind'),
  (9004, 'DUT', 'Trapeziumdraad'), (9004, 'SPA', 'Trapecial'), (9004, 'POL', 'Trapezowy'),
  (9004, 'ITA', 'Trapezoidale'), (9004, 'CZE', 'Lichoběžníkový'), (9004, 'FIN', 'Trapetsikierre'),
  (9005, 'ENG', 'NPT taper pipe'), (9005, 'FRE', 'NPT conique'), (9005, 'SWE', 'NPT konisk rörgänga'),
  (9005, 'GER', 'NPT kegelig'), (9005, 'POR', 'NPT cónica'), (9005, 'DAN', 'NPT konisk rørgevind'),
  (9005, 'DUT', 'NPT conisch'), (9005, 'SPA', 'NPT cónica'), (9005, 'POL', 'NPT stożkowy'),
  (9005, 'ITA', 'NPT conica'), (9005, 'CZE', 'NPT kuželový'), (9005, 'FIN', 'NPT-kartiokierre');

-- Pitches per profile (mm, or threads per inch), the directions they are offered in and the numbers
-- of insert points (multi-point inserts for the common pitches).
CREATE TEMP TABLE pitch (profile TEXT, ppth REAL, directions TEXT, points TEXT);
INSERT INTO pitch VALUES
  ('MM', 0.5, 'E', '1'), ('MM', 0.75, 'EI', '1'), ('MM', 1.0, 'EI', '12'), ('MM', 1.25, 'EI', '1'),
  ('MM', 1.5, 'EI', '123'), ('MM', 1.75, 'EI', '1'), ('MM', 2.0, 'EI', '123'), ('MM', 2.5, 'EI', '1'),
  ('MM', 3.0, 'EI', '1'), ('MM', 3.5, 'EI', '1'), ('MM', 4.0, 'EI', '1'),
  ('UN', 32, 'EI', '1'), ('UN', 28, 'EI', '1'), ('UN', 24, 'EI', '1'), ('UN', 20, 'EI', '12'),
  ('UN', 18, 'EI', '1'), ('UN', 16, 'EI', '123'), ('UN', 14, 'EI', '1'), ('UN', 13, 'EI', '1'),
  ('UN', 12, 'EI', '123'), ('UN', 11, 'EI', '1'), ('UN', 10, 'EI', '1'), ('UN', 8, 'EI', '1'),
  ('WH', 20, 'EI', '1'), ('WH', 16, 'EI', '1'), ('WH', 14, 'EI', '1'), ('WH', 12, 'EI', '1'),
  ('WH', 11, 'EI', '1'), ('WH', 10, 'EI', '1'), ('WH', 8, 'EI', '1'),
  ('TR', 1.5, 'I', '1'), ('TR', 2, 'EI', '1'), ('TR', 3, 'EI', '1'), ('TR', 4, 'EI', '1'),
  ('TR', 5, 'EI', '1'), ('TR', 6, 'EI', '1'), ('TR', 8, 'EI', '1'),
  ('NPT', 27, 'E', '1'), ('NPT', 18, 'EI', '1'), ('NPT', 14, 'EI', '1'), ('NPT', 11.5, 'EI', '1'),
  ('NPT', 8, 'EI', '1');

-- Thread depth per profile and direction as a share of the pitch P (mm), plus the trapezoidal
-- clearance ac, which grows with the pitch.
CREATE TEMP TABLE depth (profile TEXT, direction TEXT, share REAL);
INSERT INTO depth VALUES
  ('MM', 'E', 0.614), ('MM', 'I', 0.541), ('UN', 'E', 0.613), ('UN', 'I', 0.541),
  ('WH', 'E', 0.640), ('WH', 'I', 0.640), ('TR', 'E', 0.5), ('TR', 'I', 0.5),
  ('NPT', 'E', 0.8), ('NPT', 'I', 0.8);

-- More passes for tougher main groups, fewer for cast iron and non-ferrous metals.
CREATE TEMP TABLE extra_passes (main INTEGER PRIMARY KEY, extra INTEGER);
INSERT INTO extra_passes VALUES (1, 0), (2, 1), (3, 1), (4, 2), (5, -1), (6, -1), (7, 3), (8, 3), (9, 3);

-- Single-point passes: 3.5 + 2.6 * P, at least 3; a multi-point insert needs that number divided by
-- its points, between 2 and 5.
CREATE TEMP VIEW infeed_base AS
SELECT p.profile, pt.points, p.ppth, dir.direction, x.main,
       round(p.p_mm * dp.share + CASE
         WHEN p.profile <> 'TR' THEN 0 WHEN p.p_mm <= 1.5 THEN 0.15 WHEN p.p_mm <= 5 THEN 0.25 ELSE 0.5
       END, 3) AS stock,
       max(3, CAST(round(3.5 + 2.6 * p.p_mm) AS INTEGER) + x.extra) AS single
FROM (
  SELECT pitch.*, CASE WHEN prof.Standard = 'M' THEN pitch.ppth ELSE 25.4 / pitch.ppth END AS p_mm
  FROM pitch JOIN rwkl_tblThreadProfile AS prof ON prof.Thread_Profile_ID = pitch.profile
) AS p
  JOIN (SELECT 'E' AS direction UNION ALL SELECT 'I') AS dir ON instr(p.directions, dir.direction) > 0
  JOIN (SELECT '1' AS points UNION ALL SELECT '2' UNION ALL SELECT '3') AS pt ON instr(p.points, pt.points) > 0
  JOIN depth AS dp ON dp.profile = p.profile AND dp.direction = dir.direction
  CROSS JOIN extra_passes AS x;

CREATE TEMP VIEW infeed_row AS
SELECT *, CASE
  WHEN points = '1' THEN single ELSE min(5, max(2, CAST(round(single * 1.0 / points) AS INTEGER)))
END AS infeeds
FROM infeed_base;

-- The infeed of pass k falls as sqrt(k) - sqrt(k - 1), so that the chip area stays about the same
-- in every pass; the passes of a multi-point insert add up to the total infeed.
INSERT INTO rwkl_tblThread_Infeed
  (Thread_Profile_ID, Thread_Points, PPTH, Int_Ext_threading, QRGM_ID, infeeds, stock,
   infeed_1, infeed_2, infeed_3, infeed_4, infeed_5)
SELECT profile, points, ppth, direction, main, infeeds, stock,
       round(stock / sqrt(infeeds), 3),
       CASE WHEN infeeds >= 2 THEN round(stock * (sqrt(2) - 1) / sqrt(infeeds), 3) END,
       CASE WHEN infeeds >= 3 THEN round(stock * (sqrt(3) - sqrt(2)) / sqrt(infeeds), 3) END,
       CASE WHEN infeeds >= 4 THEN round(stock * (2 - sqrt(3)) / sqrt(infeeds), 3) END,
       CASE WHEN infeeds >= 5 THEN round(stock * (sqrt(5) - 2) / sqrt(infeeds), 3) END
FROM infeed_row;
