-- The occasional-customer window on the demo: a few postal codes (two of Santa Fe, one of
-- Mendoza, one of the autonomous city), the supplier 3381 whose tax id the window finds in
-- supplier mode, and the customer 3382 whose tax id returns its own account.
INSERT INTO ta_codigospostales (cp, Localidad, idProvincia) VALUES ('2000', 'ROSARIO', '  21');
INSERT INTO ta_codigospostales (cp, Localidad, idProvincia) VALUES ('3000', 'SANTA FE', '  21');
INSERT INTO ta_codigospostales (cp, Localidad, idProvincia) VALUES ('5500', 'MENDOZA', '  12');
INSERT INTO ta_codigospostales (cp, Localidad, idProvincia) VALUES ('1425', 'CIUDAD AUTONOMA DE BUENOS AIRES', '   0');
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO, CALLE, NUMERO, LOCALIDAD, CPOSTAL, PROVINCIA, DOCUMENTO_TIPO, IVA)
  VALUES ('3381', 'IMPRENTA DEL LITORAL S.R.L.', 'IMPRENTA DEL LITORAL S.R.L.', 'PR', '30-71456789-2', 'SAN MARTIN', '1200', 'ROSARIO', '2000', '  21', '   1', '1');
INSERT INTO MA_CUENTASADIC (CODIGO, IDCOND_CPRA_VTA, PROVINCIA) VALUES ('3381', '   1', '  21');
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO, CALLE, LOCALIDAD, CPOSTAL, PROVINCIA, DOCUMENTO_TIPO, IVA, IDVENDEDOR)
  VALUES ('3382', 'LIBRERIA LOS ANDES', 'LIBRERIA LOS ANDES', 'CL', '27-30555666-7', 'LAS HERAS 455', 'MENDOZA', '5500', '  12', '   1', '1', '   1');
INSERT INTO MA_CUENTASADIC (CODIGO, IDCOND_CPRA_VTA, PROVINCIA) VALUES ('3382', '   1', '  12');
