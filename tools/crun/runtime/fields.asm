; Bit fields: the field's bit offset and width are in the parameter block at __lib_temp_ptr
; (bytes __FIELD_START and __FIELD_SIZE); the storage unit is the 16-bit word a pointer
; register holds the address of, bit 0 the low bit of its first byte. An extraction reads the
; unit at the address in __oper1 and leaves the field's value in __oper1; the insertion writes
; the low bits of __oper1 into the field of the unit at the address in __oper2 and keeps the
; unit's other bits. __oper2 is never changed; X and Y are kept.

__extract_uns_field_indirect:
		stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_field_get
		ldx	__crun_sx
		ldy	__crun_sy
		rts

; The value sign-extended from the field's top bit (the mask's top bit).
__extract_signed_field_indirect:
		stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_field_get
		lda	__crun_n+1
		lsr	a
		sta	__crun_q+1
		lda	__crun_n
		ror	a
		sta	__crun_q
		lda	__crun_n
		eor	__crun_q
		and	__oper1
		sta	__crun_t
		lda	__crun_n+1
		eor	__crun_q+1
		and	__oper1+1
		ora	__crun_t
		beq	?positive
		lda	__crun_n
		eor	#$FF
		ora	__oper1
		sta	__oper1
		lda	__crun_n+1
		eor	#$FF
		ora	__oper1+1
		sta	__oper1+1
?positive:	ldx	__crun_sx
		ldy	__crun_sy
		rts

__insert_field_indirect:
		stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_field_mask
		lda	__oper1
		and	__crun_n
		sta	__crun_p
		lda	__oper1+1
		and	__crun_n+1
		sta	__crun_p+1
		lda	__crun_n
		sta	__crun_q
		lda	__crun_n+1
		sta	__crun_q+1
		ldy	#__FIELD_START
		lda	(__lib_temp_ptr),y
		tax
		beq	?put
?shift:		asl	__crun_p
		rol	__crun_p+1
		asl	__crun_q
		rol	__crun_q+1
		dex
		bne	?shift
?put:		ldy	#0
		lda	__crun_q
		eor	#$FF
		and	(__oper2),y
		ora	__crun_p
		sta	(__oper2),y
		iny
		lda	__crun_q+1
		eor	#$FF
		and	(__oper2),y
		ora	__crun_p+1
		sta	(__oper2),y
		ldx	__crun_sx
		ldy	__crun_sy
		rts

; __crun_field_get: __oper1 = the unit at the address in __oper1, shifted down by the bit
; offset and cut to the width; the width's mask stays in __crun_n.
__crun_field_get:
		ldy	#0
		lda	(__oper1),y
		sta	__crun_p
		iny
		lda	(__oper1),y
		sta	__crun_p+1
		ldy	#__FIELD_START
		lda	(__lib_temp_ptr),y
		tax
		beq	?cut
?shift:		lsr	__crun_p+1
		ror	__crun_p
		dex
		bne	?shift
?cut:		jsr	__crun_field_mask
		lda	__crun_p
		and	__crun_n
		sta	__oper1
		lda	__crun_p+1
		and	__crun_n+1
		sta	__oper1+1
		rts

; __crun_field_mask: __crun_n = the width's mask (width ones from bit 0).
__crun_field_mask:
		ldy	#__FIELD_SIZE
		lda	(__lib_temp_ptr),y
		tax
		lda	#0
		sta	__crun_n
		sta	__crun_n+1
		cpx	#0
		beq	?done
?bit:		sec
		rol	__crun_n
		rol	__crun_n+1
		dex
		bne	?bit
?done:		rts
