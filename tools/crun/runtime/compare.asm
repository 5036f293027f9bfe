; Compares of int and long operands: they leave the flags as the subtraction operand 1 minus
; operand 2 sets them, N, V and C from the most significant bytes (with the borrow of the
; lower ones) and Z set when the whole difference is zero. X and Y are kept.

; __cmp_int: __oper1 against __oper2.
__cmp_int:	sec
		lda	__oper1
		sbc	__oper2
		sta	__crun_t
		lda	__oper1+1
		sbc	__oper2+1
		php
		ora	__crun_t
		sta	__crun_t
		jmp	__crun_set_z

; __cmp_long: the long at (__oper1) against the long at (__oper2). ORA keeps C and V, so it
; gathers the lower differences between the subtractions.
__cmp_long:	sty	__crun_sy
		ldy	#0
		sec
		lda	(__oper1),y
		sbc	(__oper2),y
		sta	__crun_t
		iny
		lda	(__oper1),y
		sbc	(__oper2),y
		ora	__crun_t
		sta	__crun_t
		iny
		lda	(__oper1),y
		sbc	(__oper2),y
		ora	__crun_t
		sta	__crun_t
		iny
		lda	(__oper1),y
		sbc	(__oper2),y
		php
		ora	__crun_t
		sta	__crun_t
		ldy	__crun_sy

; __crun_set_z: returns with the flags pushed last, Z set when __crun_t is 0, else clear.
__crun_set_z:	pla
		and	#$FD
		sta	__crun_f
		lda	__crun_t
		bne	?differ
		lda	__crun_f
		ora	#$02
		sta	__crun_f
?differ:	lda	__crun_f
		pha
		plp
		rts
