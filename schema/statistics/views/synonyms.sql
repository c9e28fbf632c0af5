-- Shared synonyms of the statistics database (SS_ + table).
CREATE VIEW SS_TA_CONFIGURACION AS SELECT * FROM TA_CONFIGURACION;
