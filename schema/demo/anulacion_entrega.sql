-- Customers for the counter delivery and the complete deletion of an annulled invoice.
-- 3071: its sales go out by the delivery run (the delivery box ticked when the account is typed),
-- paid in cash; what it takes away at the counter is typed in the article grid's "Entregado" column.
-- 3072: a cash customer.
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO, DOCUMENTO_TIPO, IDVENDEDOR, IVA, LIMITE_CREDITO,
  CALLE, NUMERO, LOCALIDAD, CPOSTAL, PROVINCIA, TELEFONO, IDMOTIVOVTA, IDLISTA, CLASE, IDCOND_CPRA_VTA, FCC_SIN_OC)
  VALUES ('3071', 'CORRALON EL REPARTO S.A.', 'CORRALON EL REPARTO S.A.', 'CL', '30715557718', '   1', '   1', '1', 0,
  'MITRE', '710', 'MENDOZA', '5500', '  12', '0261-420-3071', '   1', '   1', '1', '   1', 1);
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO, DOCUMENTO_TIPO, IDVENDEDOR, IVA, LIMITE_CREDITO,
  CALLE, NUMERO, LOCALIDAD, CPOSTAL, PROVINCIA, TELEFONO, IDMOTIVOVTA, IDLISTA, CLASE, IDCOND_CPRA_VTA, FCC_SIN_OC)
  VALUES ('3072', 'FERRETERIA LA ANULADA S.R.L.', 'FERRETERIA LA ANULADA S.R.L.', 'CL', '30715557726', '   1', '   1', '1', 0,
  'SARMIENTO', '72', 'MENDOZA', '5500', '  12', '0261-420-3072', '   1', '   1', '1', '   1', 0);
