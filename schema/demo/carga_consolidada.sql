-- The sources of customer 3061 ESCUELA DEL PARQUE for several sources in one voucher (point of
-- sale 0009, numbers 61 to 65). The consolidated selection is offered once the configuration asks
-- for it ("FacPRConsOpcional" and "FacRMConsOpcional" = "SI", group "DATOS"): the loading
-- toolbar then asks whether the query is consolidated, and Yes shows the customer's pending
-- budgets or delivery notes with check boxes.
--  - budgets PR 0009-00000061 X (water, article 6: 2 at 1000; chalk, article 9: 1 at 500) and
--    PR 0009-00000062 X (water: 3 at 1100): ticked together for a delivery note they make one
--    voucher, the water merged into one line of 5 at 1060;
--  - delivery notes RM 0009-00000063 R (water: 1; chalk: 2) and RM 0009-00000064 R (water by the
--    box CJ: 3; chalk: 1), the second partly invoiced by FC 0009-00000065 A (2 boxes of water):
--    consolidated into an invoice each note carries its own pending water (1, and 1 box), the
--    chalk merged into one line of 3, no line negative.
-- The lines are stored as the program's save stores them: a line's quantity in its own unit
-- (CANTIDAD) and that unit's coefficient (CANTIDADUD: 6 for the box, 1 for the base unit), a
-- delivery note's line with what it still has to invoice (CANTIDADAFACTURAR: the box the invoice
-- left), a budget's and an invoice's with 0, and nothing prepared.

-- The water is also sold by the box of 6 bottles.
INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('                        6', 'CJ', '   1', 6);

-- The customer.
INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TELEFONO, IDVENDEDOR, TIPOVISTA, NUMERO_DOCUMENTO, DOCUMENTO_TIPO, IVA,
  CALLE, NUMERO, LOCALIDAD, IDMOTIVOVTA, IDLISTA, CLASE, IDCOND_CPRA_VTA)
  VALUES ('3061', 'ESCUELA DEL PARQUE', 'ESCUELA DEL PARQUE', '4455-3061', '   1', 'CL', '30706123454', '   1', '1',
  'SARMIENTO', '61', 'ROSARIO', '   1', '   1', '1', '   1');

-- The two budgets.
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, TELEFONO, IDVENDEDOR, IMPORTE, ANULADA, IDREPARTO, CONDICIONIVA, COTIZACION, ENCOMODATO, FINALIZADA, UNEGOCIO, FECHAESTFIN, DOMICILIO, LOCALIDAD, DOCUMENTOTIPO, DOCUMENTONUMERO, IDCOND_CPRA_VTA, CLASEPRECIO, IDMOTIVOCPRAVTA, IDDEPOSITO, IDLISTA, IMPORTEINSUMOS, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, NUMERO, LETRA, BLOQUEADA, COMPLEMENTARIO, APROBADO, FECHAHORA_GRABACION)
  VALUES ('PR', '000900000061X', 0, '15/06/2026', '3061', 'ESCUELA DEL PARQUE', '4455-3061', '   1', 3025, 0, 0, 1, 1, 0, 0, '   1', '15/06/2026', 'SARMIENTO 61', 'ROSARIO', '   1', '30706123454', '   1', 1, '   1', '   1', '   1', 2500, 2500, 21, 525, 2500, '1', 'MOSTRADOR', '0009', '00000061', 'X', 0, 0, 1, '15/06/2026 10:00:00');
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdDeposito, Nro_Lote, Nro_Serie, CANTIDADAFACTURAR, CANTIDADPREPARADA)
  VALUES ('PR', '000900000061X', 0, 1, '                        6', 'AGUA MINERAL 2 LITROS', '   1', '   1', 2, 1, 1, 0, 1000, 1000, 0, 0, 2000, 2420, 0, '   1', 0, 21, '   1', '', '', 0, 0);
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdDeposito, Nro_Lote, Nro_Serie, CANTIDADAFACTURAR, CANTIDADPREPARADA)
  VALUES ('PR', '000900000061X', 0, 2, '                        9', 'TIZA BLANCA CAJA X 12', '   1', '   1', 1, 1, 1, 0, 500, 500, 0, 0, 500, 605, 0, '   1', 0, 21, '   1', '', '', 0, 0);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, TELEFONO, IDVENDEDOR, IMPORTE, ANULADA, IDREPARTO, CONDICIONIVA, COTIZACION, ENCOMODATO, FINALIZADA, UNEGOCIO, FECHAESTFIN, DOMICILIO, LOCALIDAD, DOCUMENTOTIPO, DOCUMENTONUMERO, IDCOND_CPRA_VTA, CLASEPRECIO, IDMOTIVOCPRAVTA, IDDEPOSITO, IDLISTA, IMPORTEINSUMOS, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, NUMERO, LETRA, BLOQUEADA, COMPLEMENTARIO, APROBADO, FECHAHORA_GRABACION)
  VALUES ('PR', '000900000062X', 0, '16/06/2026', '3061', 'ESCUELA DEL PARQUE', '4455-3061', '   1', 3993, 0, 0, 1, 1, 0, 0, '   1', '16/06/2026', 'SARMIENTO 61', 'ROSARIO', '   1', '30706123454', '   1', 1, '   1', '   1', '   1', 3300, 3300, 21, 693, 3300, '1', 'MOSTRADOR', '0009', '00000062', 'X', 0, 0, 1, '16/06/2026 10:00:00');
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdDeposito, Nro_Lote, Nro_Serie, CANTIDADAFACTURAR, CANTIDADPREPARADA)
  VALUES ('PR', '000900000062X', 0, 1, '                        6', 'AGUA MINERAL 2 LITROS', '   1', '   1', 3, 1, 1, 0, 1100, 1100, 0, 0, 3300, 3993, 0, '   1', 0, 21, '   1', '', '', 0, 0);

-- The two delivery notes.
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, TELEFONO, IDVENDEDOR, IMPORTE, ANULADA, IDREPARTO, CONDICIONIVA, COTIZACION, ENCOMODATO, FINALIZADA, UNEGOCIO, FECHAESTFIN, DOMICILIO, LOCALIDAD, DOCUMENTOTIPO, DOCUMENTONUMERO, IDCOND_CPRA_VTA, CLASEPRECIO, IDMOTIVOCPRAVTA, IDDEPOSITO, IDLISTA, IMPORTEINSUMOS, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, NUMERO, LETRA, BLOQUEADA, COMPLEMENTARIO, APROBADO, FECHAHORA_GRABACION)
  VALUES ('RM', '000900000063R', 0, '17/06/2026', '3061', 'ESCUELA DEL PARQUE', '4455-3061', '   1', 2420, 0, 0, 1, 1, 0, 0, '   1', '17/06/2026', 'SARMIENTO 61', 'ROSARIO', '   1', '30706123454', '   1', 1, '   1', '   1', '   1', 2000, 2000, 21, 420, 2000, '1', 'MOSTRADOR', '0009', '00000063', 'R', 0, 0, 1, '17/06/2026 10:00:00');
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdDeposito, Nro_Lote, Nro_Serie, CANTIDADAFACTURAR, CANTIDADPREPARADA)
  VALUES ('RM', '000900000063R', 0, 1, '                        6', 'AGUA MINERAL 2 LITROS', '   1', '   1', 1, 1, 1, 0, 1000, 1000, 0, 0, 1000, 1210, 0, '   1', 0, 21, '   1', '', '', 1, 0);
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdDeposito, Nro_Lote, Nro_Serie, CANTIDADAFACTURAR, CANTIDADPREPARADA)
  VALUES ('RM', '000900000063R', 0, 2, '                        9', 'TIZA BLANCA CAJA X 12', '   1', '   1', 2, 1, 1, 0, 500, 500, 0, 0, 1000, 1210, 0, '   1', 0, 21, '   1', '', '', 2, 0);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, TELEFONO, IDVENDEDOR, IMPORTE, ANULADA, IDREPARTO, CONDICIONIVA, COTIZACION, ENCOMODATO, FINALIZADA, UNEGOCIO, FECHAESTFIN, DOMICILIO, LOCALIDAD, DOCUMENTOTIPO, DOCUMENTONUMERO, IDCOND_CPRA_VTA, CLASEPRECIO, IDMOTIVOCPRAVTA, IDDEPOSITO, IDLISTA, IMPORTEINSUMOS, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, NUMERO, LETRA, BLOQUEADA, COMPLEMENTARIO, APROBADO, FECHAHORA_GRABACION)
  VALUES ('RM', '000900000064R', 0, '18/06/2026', '3061', 'ESCUELA DEL PARQUE', '4455-3061', '   1', 22385, 0, 0, 1, 1, 0, 0, '   1', '18/06/2026', 'SARMIENTO 61', 'ROSARIO', '   1', '30706123454', '   1', 1, '   1', '   1', '   1', 18500, 18500, 21, 3885, 18500, '1', 'MOSTRADOR', '0009', '00000064', 'R', 0, 0, 1, '18/06/2026 10:00:00');
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdDeposito, Nro_Lote, Nro_Serie, CANTIDADAFACTURAR, CANTIDADPREPARADA)
  VALUES ('RM', '000900000064R', 0, 1, '                        6', 'AGUA MINERAL 2 LITROS', 'CJ', '   1', 3, 6, 6, 0, 6000, 6000, 0, 0, 18000, 21780, 0, '   1', 0, 21, '   1', '', '', 1, 0);
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdDeposito, Nro_Lote, Nro_Serie, CANTIDADAFACTURAR, CANTIDADPREPARADA)
  VALUES ('RM', '000900000064R', 0, 2, '                        9', 'TIZA BLANCA CAJA X 12', '   1', '   1', 1, 1, 1, 0, 500, 500, 0, 0, 500, 605, 0, '   1', 0, 21, '   1', '', '', 1, 0);

-- The invoice that took 2 boxes of water of the second delivery note.
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, TELEFONO, IDVENDEDOR, IMPORTE, ANULADA, IDREPARTO, CONDICIONIVA, COTIZACION, ENCOMODATO, FINALIZADA, UNEGOCIO, FECHAESTFIN, DOMICILIO, LOCALIDAD, DOCUMENTOTIPO, DOCUMENTONUMERO, IDCOND_CPRA_VTA, CLASEPRECIO, IDMOTIVOCPRAVTA, IDDEPOSITO, IDLISTA, IMPORTEINSUMOS, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, NUMERO, LETRA, BLOQUEADA, COMPLEMENTARIO, APROBADO, FECHAHORA_GRABACION)
  VALUES ('FC', '000900000065A', 0, '19/06/2026', '3061', 'ESCUELA DEL PARQUE', '4455-3061', '   1', 14520, 0, 0, 1, 1, 0, 0, '   1', '19/06/2026', 'SARMIENTO 61', 'ROSARIO', '   1', '30706123454', '   1', 1, '   1', '   1', '   1', 12000, 12000, 21, 2520, 12000, '1', 'MOSTRADOR', '0009', '00000065', 'A', 0, 0, 1, '19/06/2026 10:00:00');
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, Secuencia, IdArticulo, Descripcion, IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, TotalFinal, Exento, IdLista, PorcDto, AlicIVA, IdDeposito, Nro_Lote, Nro_Serie, CANTIDADAFACTURAR, CANTIDADPREPARADA, TC_ORIGEN, IDCOMPROBANTEORIGEN)
  VALUES ('FC', '000900000065A', 0, 1, '                        6', 'AGUA MINERAL 2 LITROS', 'CJ', '   1', 2, 6, 6, 0, 6000, 6000, 0, 0, 12000, 14520, 0, '   1', 0, 21, '   1', '', '', 0, 0, 'RM', '000900000064R');

-- The example's settings, off as the company starts: set to "SI" to take several budgets or
-- delivery notes in one voucher.
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'FacPRConsOpcional', 'NO', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'FacRMConsOpcional', 'NO', '', 0);
