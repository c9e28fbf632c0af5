-- Postal codes: the localities of each code and the province they lie in (idProvincia, a code
-- of TA_ESTADOS as stored there). The occasional-customer window fills a blank locality and
-- province from the code typed, and its lookup lists the localities.
CREATE TABLE ta_codigospostales (
  cp          VARCHAR(10)  NOT NULL,
  Localidad   VARCHAR(100) NOT NULL,
  idProvincia VARCHAR(4)   NULL,
  CONSTRAINT PK_ta_codigospostales PRIMARY KEY (cp, Localidad)
);
