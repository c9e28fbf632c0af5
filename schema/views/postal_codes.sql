CREATE VIEW SS_ta_codigospostales AS SELECT * FROM ta_codigospostales;
