-- SQL Server: the stock on hand of each article and deposit (STK_SALDOS) follows its movements
-- (V_MV_STOCK), whoever writes them: each statement's rows, summed per article and deposit
-- (base quantity: CANTIDADUD, else CANTIDAD; kilos: CANT_KG; the deleted rows off, the inserted
-- on), are added to the balances in the order of article and deposit. Rows without a deposit hold
-- no stock. Sent as written, one batch between GO lines; idempotent.
IF OBJECT_ID('TR_STK_SALDOS', 'TR') IS NOT NULL DROP TRIGGER TR_STK_SALDOS
GO
CREATE TRIGGER TR_STK_SALDOS ON V_MV_STOCK AFTER INSERT, UPDATE, DELETE AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @cambios TABLE (IDARTICULO VARCHAR(25) NOT NULL, IDDEPOSITO VARCHAR(4) NOT NULL, UD DECIMAL(18,4) NOT NULL,
                          KG DECIMAL(18,4) NOT NULL, PRIMARY KEY (IDARTICULO, IDDEPOSITO));
  INSERT INTO @cambios (IDARTICULO, IDDEPOSITO, UD, KG)
    SELECT IDARTICULO, IDDEPOSITO, SUM(UD), SUM(KG)
    FROM (SELECT IDARTICULO, IDDEPOSITO, ISNULL(CANTIDADUD, ISNULL(CANTIDAD, 0)) AS UD, ISNULL(CANT_KG, 0) AS KG FROM inserted
          UNION ALL
          SELECT IDARTICULO, IDDEPOSITO, -ISNULL(CANTIDADUD, ISNULL(CANTIDAD, 0)), -ISNULL(CANT_KG, 0) FROM deleted) AS M
    WHERE IDDEPOSITO IS NOT NULL
    GROUP BY IDARTICULO, IDDEPOSITO;
  DECLARE @articulo VARCHAR(25), @deposito VARCHAR(4), @ud DECIMAL(18,4), @kg DECIMAL(18,4);
  DECLARE cambio CURSOR LOCAL FAST_FORWARD FOR
    SELECT IDARTICULO, IDDEPOSITO, UD, KG FROM @cambios ORDER BY IDARTICULO, IDDEPOSITO;
  OPEN cambio;
  FETCH NEXT FROM cambio INTO @articulo, @deposito, @ud, @kg;
  WHILE @@FETCH_STATUS = 0
  BEGIN
    UPDATE STK_SALDOS WITH (UPDLOCK, HOLDLOCK) SET CANTIDADUD = CANTIDADUD + @ud, CANTIDADKG = CANTIDADKG + @kg
      WHERE IDARTICULO = @articulo AND IDDEPOSITO = @deposito;
    IF @@ROWCOUNT = 0
      INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES (@articulo, @deposito, @ud, @kg);
    FETCH NEXT FROM cambio INTO @articulo, @deposito, @ud, @kg;
  END
  CLOSE cambio;
  DEALLOCATE cambio;
END
