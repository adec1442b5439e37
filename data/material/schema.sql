-- SPDX-License-Identifier: MIT
-- The material database: every table and view the calculator reads. Text columns compare and sort
-- without regard to case, as the calculator's queries expect.

CREATE TABLE DBVersion (
  Version TEXT COLLATE NOCASE NOT NULL
);

-- One row per material group. Kc: specific cutting force at 0.4 mm chip thickness (N/mm2); Kcm:
-- kc1.1 at 1 mm (N/mm2); Alfas: its chip-thickness exponent mc; Avc * HB^Bvc corrects the cutting
-- speed and Aks * HB^Bks the cutting force for the workpiece's hardness (both 1 at HBnom).
CREATE TABLE rwkl_tblMaterial_Data (
  QRG_ID INTEGER PRIMARY KEY,
  QRG_Name TEXT COLLATE NOCASE NOT NULL UNIQUE,
  ISO_Area TEXT COLLATE NOCASE NOT NULL CHECK (ISO_Area IN ('P', 'M', 'K', 'N', 'S', 'H')),
  HBnom REAL NOT NULL,
  Unit TEXT COLLATE NOCASE NOT NULL,
  Properties TEXT COLLATE NOCASE NOT NULL,
  Kc REAL NOT NULL,
  Kcm REAL NOT NULL,
  Alfas REAL NOT NULL,
  Avc REAL NOT NULL,
  Bvc REAL NOT NULL,
  Aks REAL NOT NULL,
  Bks REAL NOT NULL
);

-- Materials by standard; HB holds the group's property value (hardness, or tensile strength).
CREATE TABLE rwkl_tblMaterial (
  QRG_ID INTEGER NOT NULL REFERENCES rwkl_tblMaterial_Data (QRG_ID),
  Material_Name TEXT COLLATE NOCASE NOT NULL,
  HB REAL NOT NULL,
  Mtrlstnd TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (Mtrlstnd, Material_Name)
);

-- Main groups (sub-group keys of the host presets and of the thread infeeds) and their groups.
CREATE TABLE rwkl_tblMaterial_QRGM (
  QRGM_ID INTEGER NOT NULL,
  QRG_ID INTEGER NOT NULL REFERENCES rwkl_tblMaterial_Data (QRG_ID),
  PRIMARY KEY (QRGM_ID, QRG_ID)
);

CREATE TABLE rwkl_tblMaterial_Description (
  QRG_ID INTEGER NOT NULL REFERENCES rwkl_tblMaterial_Data (QRG_ID),
  LangID TEXT COLLATE NOCASE NOT NULL,
  Text TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (QRG_ID, LangID)
);

CREATE VIEW rwkl_vOlmara_QRGdescription AS
  SELECT QRG_ID, LangID, Text FROM rwkl_tblMaterial_Description;

-- Cutting data per group, grade and application area. Speed law: vc0 = 10^(VCA*L^2 + VCB*L + VCC),
-- L = log10(hex in mm), in m/min for the tool life TLIFE (min), corrected by (TLIFE/t)^ALPHA. Milling
-- rows ('ZQ') hold the milling law instead: VCA_dry = Vc0 (m/min), VCB_dry = Cvc. Threading rows
-- ('VX') use VCC alone (vc0 = 10^VCC) and HMAX, the largest infeed per pass (mm). Holemaking rows
-- hold the recommended speed range VCIN..VCAX (m/min). A Null wet value means: use the dry one.
CREATE TABLE rwkl_tblCutting_Speed (
  QRG_ID INTEGER NOT NULL REFERENCES rwkl_tblMaterial_Data (QRG_ID),
  Grade_ID TEXT COLLATE NOCASE NOT NULL,
  Area TEXT COLLATE NOCASE NOT NULL,
  VCA_dry REAL,
  VCB_dry REAL,
  VCC_dry REAL,
  VCA_wet REAL,
  VCB_wet REAL,
  VCC_wet REAL,
  TLIFE REAL NOT NULL,
  ALPHA REAL NOT NULL,
  HMAX REAL,
  VCIN REAL,
  VCAX REAL,
  PRIMARY KEY (QRG_ID, Grade_ID, Area)
);

-- Insert geometries per grade: fine boring (GeometryGrade) and the indexable insert drill.
CREATE TABLE GeometryGrade (
  Grade TEXT COLLATE NOCASE NOT NULL,
  Geom TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (Grade, Geom)
);

CREATE TABLE GeometryGradeQuenby (
  Grade_ID TEXT COLLATE NOCASE NOT NULL,
  Geom TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (Grade_ID, Geom)
);

-- Holemaking capacity: cutting-data areas, product families, and per family and group the diameter
-- range DMIN..DMAX (mm) with its feed range SZIN..SZAX (mm/rev).
CREATE TABLE rwkl_tblVeltrane_Area (
  VeltraneArea_ID INTEGER PRIMARY KEY,
  Area TEXT COLLATE NOCASE NOT NULL UNIQUE
);

CREATE TABLE rwkl_tblProdfam_MorvexArea (
  Prodfam_ID INTEGER NOT NULL,
  VeltraneArea_ID INTEGER NOT NULL REFERENCES rwkl_tblVeltrane_Area (VeltraneArea_ID),
  PRIMARY KEY (Prodfam_ID, VeltraneArea_ID)
);

CREATE TABLE rwkl_tblInsert_Capacity_DrillBrazed (
  Prodfam_ID INTEGER NOT NULL,
  QRG_ID INTEGER NOT NULL REFERENCES rwkl_tblMaterial_Data (QRG_ID),
  DMIN REAL NOT NULL,
  DMAX REAL NOT NULL,
  SZIN REAL NOT NULL,
  SZAX REAL NOT NULL,
  PRIMARY KEY (Prodfam_ID, QRG_ID, DMIN)
);

-- Feed ranges fn_min..fn_max (mm/rev) per group code, area and diameter range (mm) where the
-- capacity table has no row; the indexable insert drill's per insert geometry.
CREATE TABLE fn_DrillIndexed (
  Dc_min REAL NOT NULL,
  Dc_max REAL NOT NULL,
  QRG_Name TEXT COLLATE NOCASE NOT NULL REFERENCES rwkl_tblMaterial_Data (QRG_Name),
  Area TEXT COLLATE NOCASE NOT NULL,
  fn_min REAL NOT NULL,
  fn_max REAL NOT NULL,
  PRIMARY KEY (QRG_Name, Area, Dc_min)
);

CREATE TABLE fn_DrillIndexedQuenby (
  Dc_min REAL NOT NULL,
  Dc_max REAL NOT NULL,
  QRG_Name TEXT COLLATE NOCASE NOT NULL REFERENCES rwkl_tblMaterial_Data (QRG_Name),
  Area TEXT COLLATE NOCASE NOT NULL,
  Geom TEXT COLLATE NOCASE NOT NULL,
  fn_min REAL NOT NULL,
  fn_max REAL NOT NULL,
  PRIMARY KEY (QRG_Name, Area, Geom, Dc_min)
);

-- Thread profiles: Standard 'M' for pitches in mm, 'I' for threads per inch.
CREATE TABLE rwkl_tblThreadProfile (
  Thread_Profile_ID TEXT COLLATE NOCASE PRIMARY KEY,
  Description TEXT COLLATE NOCASE NOT NULL,
  Standard TEXT COLLATE NOCASE NOT NULL CHECK (Standard IN ('M', 'I'))
);

-- The profile's name as element of rwkl_tblInfoType_Text, and its picture below "Threading/".
CREATE TABLE Thread_Profile_to_Image (
  Thread_Profile_ID TEXT COLLATE NOCASE PRIMARY KEY REFERENCES rwkl_tblThreadProfile (Thread_Profile_ID),
  description INTEGER NOT NULL,
  image TEXT COLLATE NOCASE NOT NULL
);

CREATE TABLE rwkl_tblInfoType_Text (
  Element_ID INTEGER NOT NULL,
  Lang_ID TEXT COLLATE NOCASE NOT NULL,
  Text TEXT COLLATE NOCASE NOT NULL,
  PRIMARY KEY (Element_ID, Lang_ID)
);

-- Recommended infeeds per profile, number of insert points, pitch (PPTH: mm, or threads per inch),
-- direction ('E' external, 'I' internal) and main group: the number of passes, the total radial
-- infeed (mm) and the infeeds of passes 1 to 5 (mm; Null beyond the number of passes).
CREATE TABLE rwkl_tblThread_Infeed (
  Thread_Profile_ID TEXT COLLATE NOCASE NOT NULL REFERENCES rwkl_tblThreadProfile (Thread_Profile_ID),
  Thread_Points TEXT COLLATE NOCASE NOT NULL,
  PPTH REAL NOT NULL,
  Int_Ext_threading TEXT COLLATE NOCASE NOT NULL CHECK (Int_Ext_threading IN ('I', 'E')),
  QRGM_ID INTEGER NOT NULL,
  infeeds INTEGER NOT NULL,
  stock REAL NOT NULL,
  infeed_1 REAL,
  infeed_2 REAL,
  infeed_3 REAL,
  infeed_4 REAL,
  infeed_5 REAL,
  PRIMARY KEY (Thread_Profile_ID, Thread_Points, PPTH, Int_Ext_threading, QRGM_ID)
);

CREATE VIEW rwkl_vRec_Infeeds AS
  SELECT i.Thread_Profile_ID, i.Thread_Points, i.PPTH, p.Standard AS standard, i.Int_Ext_threading,
         i.QRGM_ID, i.infeeds, i.stock, i.infeed_1, i.infeed_2, i.infeed_3, i.infeed_4, i.infeed_5
  FROM rwkl_tblThread_Infeed AS i INNER JOIN rwkl_tblThreadProfile AS p
    ON i.Thread_Profile_ID = p.Thread_Profile_ID;

-- Hardness conversion for steels, one row per step, in the order shown: Brinell (HB), tensile
-- strength (N/mm2), Vickers (HV), Rockwell C (HRC), Shore (HS). Null where a scale does not reach.
CREATE TABLE Hardness (
  Brinell REAL,
  Tensile REAL,
  Vickers REAL,
  Rockwell REAL,
  Shore REAL
);
