-- SPDX-License-Identifier: MIT
-- The language database: one row per text, one text column per language code.
-- ElementID is the text id plus 1500.
CREATE TABLE tblContentMatrix (
  ElementID INTEGER PRIMARY KEY,
  ENG TEXT,
  FRE TEXT,
  SWE TEXT,
  GER TEXT,
  POR TEXT,
  DAN TEXT,
  DUT TEXT,
  SPA TEXT,
  POL TEXT,
  ITA TEXT,
  CZE TEXT,
  FIN TEXT
);
