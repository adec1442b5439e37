-- SPDX-License-Identifier: MIT
-- The version of the material data, shown in the about window.
INSERT INTO DBVersion (Version) VALUES ('2024.1');
