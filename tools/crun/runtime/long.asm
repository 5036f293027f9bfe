; Long arithmetic. A long operand is held by its address: __oper1 and __oper2 point to the
; two values. An operation leaves its result in a new slot of the ring of long results and
; points __oper1 at it (the operands stay as they were), except the increments and
; decrements, which change the value they are given in place. X and Y are kept.

__add_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_new_slot
		ldy	#0
		ldx	#4
		clc
?byte:		lda	(__oper1),y
		adc	(__oper2),y
		sta	(__crun_p),y
		iny
		dex
		bne	?byte
		jmp	__crun_p_out

__sub_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_new_slot
		ldy	#0
		ldx	#4
		sec
?byte:		lda	(__oper1),y
		sbc	(__oper2),y
		sta	(__crun_p),y
		iny
		dex
		bne	?byte
		jmp	__crun_p_out

__and_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_new_slot
		ldy	#3
?byte:		lda	(__oper1),y
		and	(__oper2),y
		sta	(__crun_p),y
		dey
		bpl	?byte
		jmp	__crun_p_out

__or_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_new_slot
		ldy	#3
?byte:		lda	(__oper1),y
		ora	(__oper2),y
		sta	(__crun_p),y
		dey
		bpl	?byte
		jmp	__crun_p_out

__xor_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_new_slot
		ldy	#3
?byte:		lda	(__oper1),y
		eor	(__oper2),y
		sta	(__crun_p),y
		dey
		bpl	?byte
		jmp	__crun_p_out

; __crun_p_out: __oper1 = the slot just written; X and Y as at the entry.
__crun_p_out:	lda	__crun_p
		sta	__oper1
		lda	__crun_p+1
		sta	__oper1+1
		jmp	__crun_out

__mult_long:
__uns_mult_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		jsr	__crun_b_long2
		jsr	__crun_mul32
		jsr	__crun_r_to_oper1
		jmp	__crun_out

__div_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		jsr	__crun_b_long2
		jsr	__crun_sdiv32
		jsr	__crun_a_to_oper1
		jmp	__crun_out

__uns_div_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		jsr	__crun_b_long2
		jsr	__crun_udiv32
		jsr	__crun_a_to_oper1
		jmp	__crun_out

__mod_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		jsr	__crun_b_long2
		jsr	__crun_sdiv32
		jsr	__crun_r_to_oper1
		jmp	__crun_out

__uns_mod_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		jsr	__crun_b_long2
		jsr	__crun_udiv32
		jsr	__crun_r_to_oper1
		jmp	__crun_out

; __crun_long_count: X = the long count at (__oper2), 32 when it is 32 or more (or negative).
__crun_long_count:	ldx	#32
		ldy	#3
		lda	(__oper2),y
		dey
		ora	(__oper2),y
		dey
		ora	(__oper2),y
		bne	?big
		dey
		lda	(__oper2),y
		cmp	#32
		bcs	?big
		tax
?big:		rts

; Long shifts of the long at (__oper1) by the long count at (__oper2).
__sl_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		jsr	__crun_long_count
		cpx	#0
		beq	?done
?shift:		asl	__crun_a
		rol	__crun_a+1
		rol	__crun_a+2
		rol	__crun_a+3
		dex
		bne	?shift
?done:		jsr	__crun_a_to_oper1
		jmp	__crun_out

__u_sr_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		jsr	__crun_long_count
		cpx	#0
		beq	?done
?shift:		lsr	__crun_a+3
		ror	__crun_a+2
		ror	__crun_a+1
		ror	__crun_a
		dex
		bne	?shift
?done:		jsr	__crun_a_to_oper1
		jmp	__crun_out

__s_sr_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		jsr	__crun_long_count
		cpx	#0
		beq	?done
?shift:		lda	__crun_a+3
		cmp	#$80
		ror	__crun_a+3
		ror	__crun_a+2
		ror	__crun_a+1
		ror	__crun_a
		dex
		bne	?shift
?done:		jsr	__crun_a_to_oper1
		jmp	__crun_out

; __neg_long, __not_long, __zero_or_one_long: -, ~ and ! on the long at (__oper1).
__neg_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		ldx	#__crun_a
		jsr	__crun_neg_x
		jsr	__crun_a_to_oper1
		jmp	__crun_out

__not_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		ldx	#3
?byte:		lda	__crun_a,x
		eor	#$FF
		sta	__crun_a,x
		dex
		bpl	?byte
		jsr	__crun_a_to_oper1
		jmp	__crun_out

__zero_or_one_long:	stx	__crun_sx
		sty	__crun_sy
		jsr	__crun_a_long1
		ldx	#0
		lda	__crun_a
		ora	__crun_a+1
		ora	__crun_a+2
		ora	__crun_a+3
		bne	?value
		inx
?value:		stx	__crun_a
		lda	#0
		sta	__crun_a+1
		sta	__crun_a+2
		sta	__crun_a+3
		jsr	__crun_a_to_oper1
		jmp	__crun_out

; In-place increments and decrements of the long at (__oper1) or (__oper2): SEC then ADC #0
; adds one, CLC then SBC #0 takes one away, and the carry runs through the four bytes. A is
; kept.
__inc_oper1_long:	jsr	__crun_save_all
		sec
?byte:		lda	(__oper1),y
		adc	#0
		sta	(__oper1),y
		iny
		dex
		bne	?byte
		jmp	__crun_restore_all

__dec_oper1_long:	jsr	__crun_save_all
		clc
?byte:		lda	(__oper1),y
		sbc	#0
		sta	(__oper1),y
		iny
		dex
		bne	?byte
		jmp	__crun_restore_all

__inc_oper2_long:	jsr	__crun_save_all
		sec
?byte:		lda	(__oper2),y
		adc	#0
		sta	(__oper2),y
		iny
		dex
		bne	?byte
		jmp	__crun_restore_all

__dec_oper2_long:	jsr	__crun_save_all
		clc
?byte:		lda	(__oper2),y
		sbc	#0
		sta	(__oper2),y
		iny
		dex
		bne	?byte
		jmp	__crun_restore_all

; __crun_save_all: A, X and Y saved; Y = 0 and X = 4 for a loop over the bytes of a long.
__crun_save_all:	sta	__crun_sa
		stx	__crun_sx
		sty	__crun_sy
		ldy	#0
		ldx	#4
		rts
; __crun_restore_all: returns with A, X and Y as __crun_save_all found them.
__crun_restore_all:	ldx	__crun_sx
		ldy	__crun_sy
		lda	__crun_sa
		rts
