-- The shared synonym of the numbering guard (tables/numbering.sql).
CREATE VIEW SS_MV_NUMEROS_TOMADOS AS SELECT * FROM MV_NUMEROS_TOMADOS;
