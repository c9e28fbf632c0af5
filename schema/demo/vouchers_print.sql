-- Stored vouchers whose print data shows every section of a printed form, with their rows as the
-- save and the electronic authorisation write them:
--  - electronic invoice FC 0010-00000001 A of 10/06/2026 to 1005 TINTORERIA CANDELARIA, authorised
--    (CAE 76241234567890): a header observation with an apostrophe, a task with a formatted (RTF)
--    additional description, three article lines (article 1; article 31 from lot GEL-A; article
--    31 from lot L-2024-001 of the import dispatch), a freight charge and a comment as other
--    concepts, a footer observation. Its book (FC 3, point of sale 0010) issues A number 2 next.
--  - order NP 0001-00000021 X of 1005 (5 of article 6, 4 of article 9: articles no stock minimum
--    watches) and the delivery note RM 0001-00000021 R made from it for 2 of article 6: the rest of
--    the order is still pending.
-- The payment form of business unit 1 and the folder of the company's images (the logo.jpg the
-- forms print) as the configuration program writes them.

INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, TELEFONO, IDVENDEDOR, IMPORTE, ANULADA,
    IDREPARTO, CONDICIONIVA, COTIZACION, ENCOMODATO, FINALIZADA, UNEGOCIO, CHOFER, FECHAESTFIN, RECOMENDADO_POR,
    SUCURSALCUENTA, DOMICILIO, LOCALIDAD, CODIGOPOSTAL, IDPROVINCIA, OBSERVACIONES, DOCUMENTOTIPO, DOCUMENTONUMERO,
    IDCOND_CPRA_VTA, CLASEPRECIO, IDMOTIVOCPRAVTA, IDDEPOSITO, IDLISTA, IMPORTESERVICIOS, IMPORTEINSUMOS,
    IMPORTEOTROSCONCEPTOS, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, ALICIVAREC, IMPORTEIVAREC, ALICIVA2, IMPORTEIVA2,
    IMPORTEIMPUESTOSINTERNOS, ITC, NETOGRAVADO, NETONOGRAVADO, PORCRECARGO, EXENTOIVASERVICIOS, EXENTOIVAARTICULOS,
    EXENTOIVAOTROS, IMPRESO, DEVOLUCIONES, NROCOMPROBANTEASOCIADO, ANTICIPO, IMPANTICIPO, NROANTICIPO, RETGAN_IMPORTE,
    RETIBR_IMPORTE, RETIVA_IMPORTE, MONEDA, M3, BL, KG, FECHAESTINICIO, TRANSPORTE_NOMBRE, TRANSPORTE_DOMICILIO, IDPALM,
    UNEGOCIO_DESTINO, USUARIO, SUCURSAL, NUMERO, LETRA, BLOQUEADA, COMPLEMENTARIO, APROBADO, ADICIONALDMD, SOLICITANTE,
    HS, FECHAHORA_GRABACION, MARCA_GRABACION, CBU_ALIAS, CodCpteAfip)
  VALUES ('FC', '001000000001A', 0, '10/06/2026', '1005', 'TINTORERIA CANDELARIA', '4321-98', '   1', 34485, 0,
    0, 1, 1, 0, 0, '   1', '', '10/07/2026', '',
    0, 'SAN MARTIN 845', 'ROSARIO', '2000', '  21', '', '   1', '30-71555666-5',
    '   2', 1, '   1', '   1', '   1', 22500, 5000,
    1000, 28500, 21, 5985, 0, 0, 0, 0,
    0, 0, 28500, 0, 0, 0, 0,
    0, 0, 0, '', 0, 0, '', 0,
    0, 0, '1', 0, 0, 0, '10/06/2026', 'SAN MARTIN 845  ROSARIO', '', '',
    '   1', 'ADMINISTRADOR', '0010', '00000001', 'A', 0, 0, 0, '', '',
    0, '10/06/2026 11:42:07', 'b7c1d2e3-5f60-4a71-8b92-0c1d2e3f4a5b', '', '1');

INSERT INTO V_MV_CPTE_ELECTRONICOS (IdRequerimiento, CantReg, Presta_Serv, TC, IdComprobante, Tipo_Doc, Nro_Doc, Tipo_Cpte,
    Punto_Vta, Cpte_Desde, Cpte_Hasta, Imp_Total, Imp_NoGrav, Imp_NetoGrav, Imp_ImpuestoLiquidado, Imp_Impuestos_Rni,
    Imp_OPExentas, Fh_Serv_Desde, Fh_Serv_Hasta, Fh_Vto, Fecha_Cpte, Resultado, Motivo, CAE, Error, VtoCAE,
    CodigoBarraCAE)
  VALUES ('76241234567890', 1, 3, 'FC', '001000000001A', 80, '30715556664', 1,
    10, '00000001', '00000001', 34485, 0, 28500, 5985, 0,
    0, '20260610', '20260610', '20260710', '20260610', 'A', '', '76241234567890', '', '20260620',
    '3071234567101001076241234567890202606205');

INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, DescripcionAdicional, Horas, ValorHora,
    ValorHora_S_IVA, Total, Exento, AlicIVA, Secuencia)
  VALUES ('FC', '001000000001A', 0, '   1', 'SERVICIO TECNICO (HORA)',
    '{\rtf1\ansi\deff0{\fonttbl{\f0\fnil Arial;}}\f0\fs20 Limpieza del cabezal\par Cambio de \b cartucho\b0  y prueba de impresion\par}',
    90, 15000, 15000, 22500, '0', 21, 1);

INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, IdArticulo, Descripcion, Nro_Lote, Nro_Serie, IdUnidad,
    IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, Exento, IdLista,
    PorcDto, ImporteDto, AlicIVA, TotalFinal, IdCaja, Presentacion, PrecioOld, CANTIDAD_ORIGEN, Secuencia, IdDeposito,
    CANTIDADPREPARADA, CANTIDADAFACTURAR, CANTIDADPREPARADAUD, StockAct, CANT_BL, CANT_KG, CANT_M3)
  VALUES ('FC', '001000000001A', 0, '                        1', 'CARTUCHO TINTA NEGRA', '', '', '   1',
    '   1', 2, 1, 1, 0, 100, 100, 0, 0, 200, 0, '   1',
    0, 0, 21, 242, '   1', '', 100, 0, 1, '   1',
    0, 0, 0, 120, 0, 0, 0);
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, IdArticulo, Descripcion, Nro_Lote, Nro_Serie, IdUnidad,
    IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, Exento, IdLista,
    PorcDto, ImporteDto, AlicIVA, TotalFinal, IdCaja, Presentacion, PrecioOld, CANTIDAD_ORIGEN, Secuencia, IdDeposito,
    CANTIDADPREPARADA, CANTIDADAFACTURAR, CANTIDADPREPARADAUD, StockAct, CANT_BL, CANT_KG, CANT_M3)
  VALUES ('FC', '001000000001A', 0, '                       31', 'ALCOHOL EN GEL 250 ML (POR LOTE)', '|GEL-A|', '|2|', '   1',
    '   1', 2, 1, 1, 900, 1600, 1600, 0, 0, 3200, 0, '   1',
    0, 0, 21, 3872, '   1', '', 1600, 0, 2, '   1',
    0, 0, 0, 10, 0, 0, 0);
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, IdArticulo, Descripcion, Nro_Lote, IdOrigen, Nro_Serie,
    IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, Exento,
    IdLista, PorcDto, ImporteDto, AlicIVA, TotalFinal, IdCaja, Presentacion, PrecioOld, CANTIDAD_ORIGEN, Secuencia,
    IdDeposito, CANTIDADPREPARADA, CANTIDADAFACTURAR, CANTIDADPREPARADAUD, StockAct, CANT_BL, CANT_KG, CANT_M3)
  VALUES ('FC', '001000000001A', 0, '                       31', 'ALCOHOL EN GEL 250 ML (POR LOTE)', '|L-2024-001|', '   1',
    '|1|', '   1', '   1', 1, 1, 1, 900, 1600, 1600, 0, 0, 1600, 0,
    '   1', 0, 0, 21, 1936, '   1', '', 1600, 0, 3,
    '   1', 0, 0, 0, 6, 0, 0, 0);

INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA, IdTipoBono,
    secuencia)
  VALUES ('FC', '001000000001A', 0, 'OC', 'FLETE A DOMICILIO', 1210, 1000, NULL, 1);
INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA, IdTipoBono,
    secuencia)
  VALUES ('FC', '001000000001A', 0, 'OC', 'GARANTIA DEL SERVICIO: 6 MESES', 0, 0, NULL, 2);
INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA)
  VALUES ('FC', '001000000001A', 0, 'EN', 'Entregar a Mario D''Angelo en el deposito de la calle Mitre', 0, 0);
INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA)
  VALUES ('FC', '001000000001A', 0, 'PP', 'Gracias por su compra. Cambios dentro de los 30 dias con este comprobante', 0, 0);

UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 2 WHERE CODIGO = 'FC' AND TALONARIO = 3;

-- The order and the delivery note made from it.
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, TELEFONO, IDVENDEDOR, IMPORTE, ANULADA,
    IDREPARTO, CONDICIONIVA, COTIZACION, FINALIZADA, UNEGOCIO, DOMICILIO, LOCALIDAD, DOCUMENTOTIPO, DOCUMENTONUMERO,
    IDCOND_CPRA_VTA, CLASEPRECIO, IDMOTIVOCPRAVTA, IDDEPOSITO, IDLISTA, IMPORTEINSUMOS, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA,
    NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, NUMERO, LETRA, FECHAHORA_GRABACION)
  VALUES ('NP', '000100000021X', 0, '08/06/2026', '1005', 'TINTORERIA CANDELARIA', '4321-98', '   1', 79860, 0,
    0, 1, 1, 0, '   1', 'SAN MARTIN 845', 'ROSARIO', '   1', '30-71555666-5',
    '   2', 1, '   1', '   1', '   1', 66000, 66000, 21, 13860,
    66000, '1', 'MOSTRADOR', '0001', '00000021', 'X', '08/06/2026 09:15:00');
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, IdArticulo, Descripcion, Nro_Lote, Nro_Serie, IdUnidad,
    IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, Exento, IdLista,
    PorcDto, ImporteDto, AlicIVA, TotalFinal, IdCaja, PrecioOld, CANTIDAD_ORIGEN, Secuencia, IdDeposito,
    CANTIDADPREPARADA, CANTIDADAFACTURAR, CANTIDADPREPARADAUD, StockAct, CANT_BL, CANT_KG, CANT_M3)
  VALUES ('NP', '000100000021X', 0, '                        6', 'AGUA MINERAL 2 LITROS', '', '', '   1',
    '   1', 5, 1, 1, 0, 6000, 6000, 0, 0, 30000, 0, '   1',
    0, 0, 21, 36300, '   1', 6000, 0, 1, '   1',
    0, 3, 0, 200, 0, 0, 0);
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, IdArticulo, Descripcion, Nro_Lote, Nro_Serie, IdUnidad,
    IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, Exento, IdLista,
    PorcDto, ImporteDto, AlicIVA, TotalFinal, IdCaja, PrecioOld, CANTIDAD_ORIGEN, Secuencia, IdDeposito,
    CANTIDADPREPARADA, CANTIDADAFACTURAR, CANTIDADPREPARADAUD, StockAct, CANT_BL, CANT_KG, CANT_M3)
  VALUES ('NP', '000100000021X', 0, '                        9', 'TIZA BLANCA CAJA X 12', '', '', '   1',
    '   1', 4, 1, 1, 0, 9000, 9000, 0, 0, 36000, 0, '   1',
    0, 0, 21, 43560, '   1', 9000, 0, 2, '   1',
    0, 4, 0, 30, 0, 0, 0);

INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, TELEFONO, IDVENDEDOR, IMPORTE, ANULADA,
    IDREPARTO, CONDICIONIVA, COTIZACION, FINALIZADA, UNEGOCIO, TCORIGEN, COMPROBANTEORIGEN, COMPLEMENTOORIGEN, DOMICILIO,
    LOCALIDAD, DOCUMENTOTIPO, DOCUMENTONUMERO, IDCOND_CPRA_VTA, CLASEPRECIO, IDMOTIVOCPRAVTA, IDDEPOSITO, IDLISTA,
    IMPORTEINSUMOS, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, NUMERO, LETRA,
    FECHAHORA_GRABACION)
  VALUES ('RM', '000100000021R', 0, '09/06/2026', '1005', 'TINTORERIA CANDELARIA', '4321-98', '   1', 14520, 0,
    0, 1, 1, 0, '   1', 'NP', '000100000021X', 0, 'SAN MARTIN 845',
    'ROSARIO', '   1', '30-71555666-5', '   2', 1, '   1', '   1', '   1',
    12000, 12000, 21, 2520, 12000, '1', 'MOSTRADOR', '0001', '00000021', 'R',
    '09/06/2026 16:40:00');
INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, IdArticulo, Descripcion, Nro_Lote, Nro_Serie, IdUnidad,
    IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, Total, Exento, IdLista,
    PorcDto, ImporteDto, AlicIVA, TotalFinal, IdCaja, PrecioOld, CANTIDAD_ORIGEN, Secuencia, IdDeposito,
    CANTIDADPREPARADA, CANTIDADAFACTURAR, CANTIDADPREPARADAUD, StockAct, CANT_BL, CANT_KG, CANT_M3, TC_ORIGEN,
    IDCOMPROBANTEORIGEN)
  VALUES ('RM', '000100000021R', 0, '                        6', 'AGUA MINERAL 2 LITROS', '', '', '   1',
    '   1', 2, 1, 1, 0, 6000, 6000, 0, 0, 12000, 0, '   1',
    0, 0, 21, 14520, '   1', 6000, 5, 1, '   1',
    0, 2, 2, 200, 0, 0, 0, 'NP', '000100000021X');

INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio)
  VALUES ('DATOS', 'FormaDePago_UN_1', '', 'Contado. Transferencias a la cuenta de la casa central', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio)
  VALUES ('DATOS', 'RutaImagenes', 'Imagenes\ImagenesWeb\', '', 0);
